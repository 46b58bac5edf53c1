#include "engine/store/StoreTable.h"

#include <stdexcept>
#include <utility>

namespace engine {

StoreTable::StoreTable(std::string name, std::vector<std::string> columns)
    : name_(std::move(name)), columns_(std::move(columns)) {}

const StoreTable::Row* StoreTable::Find(std::string_view key) const {
    if (auto it = pending_.find(key); it != pending_.end()) return &it->second;
    return FindDurable(key);
}

const StoreTable::Row* StoreTable::FindDurable(std::string_view key) const {
    auto it = durable_.find(key);
    return it == durable_.end() ? nullptr : &it->second;
}

std::vector<const StoreTable::Row*> StoreTable::Rows() const {
    std::vector<const Row*> rows;
    rows.reserve(durable_.size() + pending_.size());
    auto d = durable_.begin();
    auto p = pending_.begin();
    while (d != durable_.end() || p != pending_.end()) {
        if (p == pending_.end() || (d != durable_.end() && d->first < p->first)) {
            rows.push_back(&(d++)->second);
        } else {
            if (d != durable_.end() && d->first == p->first) ++d; // the pending row replaces it
            rows.push_back(&(p++)->second);
        }
    }
    return rows;
}

void StoreTable::Stage(Row row) {
    if (row.size() != columns_.size())
        throw std::invalid_argument("table " + name_ + ": a row of " + std::to_string(row.size()) + " values for " +
                                   std::to_string(columns_.size()) + " columns");
    if (row.front().empty()) throw std::invalid_argument("table " + name_ + ": a row with an empty " + columns_.front());
    std::string key = row.front();
    pending_.insert_or_assign(std::move(key), std::move(row));
}

void StoreTable::AdoptDurable(Row row) {
    std::string key = row.front();
    durable_.insert_or_assign(std::move(key), std::move(row));
}

void StoreTable::CommitPending() {
    for (auto& [key, row] : pending_) durable_.insert_or_assign(key, std::move(row));
    pending_.clear();
}

} // namespace engine
