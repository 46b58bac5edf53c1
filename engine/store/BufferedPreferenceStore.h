#pragma once

#include "engine/store/PreferenceStore.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

// The shared core of the preference stores: the flushed values in memory, plus a map of pending
// changes (writes and deletes) that overlays them until Flush() hands the changes to the
// implementation's WritePending() and, when that succeeds, merges them into the flushed values.
// A write of the value a key already holds durably is no change, so nothing is pending for it.
// Lookups take the key as a string_view and allocate nothing. The pending map keeps a slot per key
// once written, flushed or not, and a flush swaps texts between a slot and its flushed value, so
// that writing and flushing the same keys again allocates only for a text longer than they held.
class BufferedPreferenceStore : public PreferenceStore {
public:
    void SetString(std::string_view key, std::string_view value) override;
    std::string GetString(std::string_view key, std::string_view defaultValue) const override;
    void SetInt(std::string_view key, std::int32_t value) override;
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue) const override;
    bool HasKey(std::string_view key) const override;
    std::optional<PreferenceKind> KindOf(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void Flush() override;

    // Number of keys with a write or delete that no flush has made durable yet.
    std::size_t PendingWriteCount() const noexcept { return pendingCount_; }
    bool HasPendingWrites() const noexcept { return pendingCount_ != 0; }

protected:
    enum class EntryKind : std::uint8_t { Int, String, Deleted };

    // One value, or (in the pending map only) a delete. In the pending map only the entries
    // marked pending are changes; the others are slots kept for the next write of their key.
    struct Entry {
        EntryKind kind = EntryKind::Deleted;
        std::int32_t intValue = 0;
        std::string text;
        bool pending = false;
    };

    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const noexcept {
            return std::hash<std::string_view>{}(key);
        }
    };
    using EntryMap = std::unordered_map<std::string, Entry, KeyHash, std::equal_to<>>;

    BufferedPreferenceStore() = default;
    BufferedPreferenceStore(const BufferedPreferenceStore&) = delete;
    BufferedPreferenceStore& operator=(const BufferedPreferenceStore&) = delete;

    // Makes the pending changes (the entries marked pending) durable as one atomic step, or throws
    // (StoreError) and leaves the durable state as it was. Called by every Flush(), also with no
    // pending change.
    virtual void WritePending(const EntryMap& pending) = 0;

    // Sets a flushed value without a pending write (loading the durable state).
    void AdoptFlushedInt(std::string_view key, std::int32_t value);
    void AdoptFlushedString(std::string_view key, std::string_view value);

    // Drops every pending change: the store reads as it would after a restart.
    void DiscardPending() noexcept {
        pending_.clear();
        pendingCount_ = 0;
    }

    const EntryMap& Flushed() const noexcept { return flushed_; }

private:
    // The visible entry for key (pending first, then flushed), or null when absent or deleted.
    const Entry* Find(std::string_view key) const;
    // The key's slot in the pending map, made when it has none; not marked pending yet.
    Entry& PendingSlot(std::string_view key);
    void MarkPending(Entry& slot) noexcept;
    // The key's pending change, if any, is undone: the durable value shows again.
    void Unpend(std::string_view key) noexcept;
    static std::size_t RoomFor(std::size_t size);
    // The durable entry for key when it holds exactly this kind and value.
    bool HoldsDurably(std::string_view key, EntryKind kind, std::int32_t intValue, std::string_view text) const;

    EntryMap flushed_;
    EntryMap pending_;
    std::size_t pendingCount_ = 0;
};

} // namespace engine
