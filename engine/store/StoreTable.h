#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A table of its own beside the preferences, in the same store and the same file: rows of text
// columns, keyed by the first column. Made by BufferedPreferenceStore::Table(), which reads its
// durable rows at once.
//
// A staged row is a pending write like a preference write: visible to reads at once, durable only
// through the store's next Flush(), which writes it in the same transaction as the pending
// preferences (all of them or none). A flush that fails keeps it pending; a crash drops it.
class StoreTable {
public:
    using Row = std::vector<std::string>;

    StoreTable(std::string name, std::vector<std::string> columns);

    const std::string& Name() const noexcept { return name_; }
    const std::vector<std::string>& Columns() const noexcept { return columns_; }

    // The row under key, pending or durable; null when there is none.
    const Row* Find(std::string_view key) const;
    // The row under key as a restart would see it (durable only).
    const Row* FindDurable(std::string_view key) const;
    // Every row, pending ones over durable ones, in key order.
    std::vector<const Row*> Rows() const;

    // Writes (adds or replaces) the row under its first column. Throws std::invalid_argument for
    // a row whose size is not the number of columns or whose key is empty.
    void Stage(Row row);

    std::size_t PendingCount() const noexcept { return pending_.size(); }

private:
    friend class BufferedPreferenceStore;
    using RowMap = std::map<std::string, Row, std::less<>>;

    void AdoptDurable(Row row);
    const RowMap& Pending() const noexcept { return pending_; }
    // After a successful flush: the pending rows are the durable ones.
    void CommitPending();
    void DiscardPending() noexcept { pending_.clear(); }

    std::string name_;
    std::vector<std::string> columns_;
    RowMap durable_;
    RowMap pending_;
};

} // namespace engine
