#pragma once

#include "engine/store/PreferenceStore.h"
#include "engine/store/StoreTable.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

// The shared core of the preference stores: the flushed values in memory, plus a map of pending
// changes (writes and deletes) that overlays them until Flush() hands the changes to the
// implementation's WritePending() and, when that succeeds, merges them into the flushed values.
// A write of the value a key already holds durably is no change, so nothing is pending for it.
// Lookups take the key as a string_view and allocate nothing. The pending map keeps a slot per key
// once written, flushed or not, and a flush swaps texts between a slot and its flushed value, so
// that writing and flushing the same keys again allocates only for a text longer than they held.
//
// Tables of rows (StoreTable) can live beside the preferences; their staged rows are pending
// changes of the store too, made durable by the same Flush() in the same atomic step.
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

    // The table of this name, opened (made when absent, its durable rows read) at the first call;
    // later calls give the same table. The name and the column names are the code's own, never
    // outside input: lower-case letters, digits and '_', not starting with a digit; the first
    // column is the key. Throws std::invalid_argument for a bad name, a reserved one or columns
    // other than those of the table already opened, and StoreError when the storage cannot make
    // or read the table (or holds it with other columns).
    StoreTable& Table(std::string_view name, const std::vector<std::string>& columns);

    // Number of keys with a write or delete, and of staged table rows, that no flush has made
    // durable yet.
    std::size_t PendingWriteCount() const noexcept;
    bool HasPendingWrites() const noexcept { return PendingWriteCount() != 0; }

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

    // Makes the table exist in the storage and adopts its durable rows (AdoptDurableRow). The
    // memory store has none to read.
    virtual void OpenTable(StoreTable& /*table*/) {}
    static void AdoptDurableRow(StoreTable& table, StoreTable::Row row) { table.AdoptDurable(std::move(row)); }
    // The opened tables, in the order they were opened, for WritePending to write their pending rows.
    const std::vector<std::unique_ptr<StoreTable>>& Tables() const noexcept { return tables_; }
    static const std::map<std::string, StoreTable::Row, std::less<>>& PendingRows(const StoreTable& table) {
        return table.Pending();
    }

    // Drops every pending change: the store reads as it would after a restart.
    void DiscardPending() noexcept {
        pending_.clear();
        pendingCount_ = 0;
        for (auto& table : tables_) table->DiscardPending();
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
    std::vector<std::unique_ptr<StoreTable>> tables_;
};

} // namespace engine
