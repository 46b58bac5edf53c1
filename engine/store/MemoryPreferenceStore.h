#pragma once

#include "engine/store/BufferedPreferenceStore.h"

#include <cstddef>
#include <string>

namespace engine {

// The preference store in memory, for tests. It keeps flushed and unflushed values apart like the
// SQLite store does, so that a test can check "saved and flushed" and simulate a crash:
// DiscardUnflushed() drops what no flush made durable, as a killed process would lose it.
class MemoryPreferenceStore final : public BufferedPreferenceStore {
public:
    MemoryPreferenceStore() = default;

    // Successful Flush() calls so far, counting those with nothing pending.
    std::size_t FlushCount() const noexcept { return flushCount_; }

    // Simulates a crash and restart: every write and delete since the last flush is lost.
    void DiscardUnflushed() noexcept { DiscardPending(); }

    // The value as a restart would see it (flushed state only), ignoring pending changes.
    bool HasFlushedKey(std::string_view key) const;
    std::string GetFlushedString(std::string_view key, std::string_view defaultValue) const;
    std::int32_t GetFlushedInt(std::string_view key, std::int32_t defaultValue) const;

    // While set, every Flush() throws StoreError and keeps the pending writes (failure injection).
    void SetFailFlushes(bool fail) noexcept { failFlushes_ = fail; }

private:
    void WritePending(const EntryMap& pending) override;

    std::size_t flushCount_ = 0;
    bool failFlushes_ = false;
};

} // namespace engine
