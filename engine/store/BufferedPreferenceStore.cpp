#include "engine/store/BufferedPreferenceStore.h"

#include <stdexcept>
#include <utility>

namespace engine {

const BufferedPreferenceStore::Entry* BufferedPreferenceStore::Find(std::string_view key) const {
    if (auto it = pending_.find(key); it != pending_.end() && it->second.pending) {
        return it->second.kind == EntryKind::Deleted ? nullptr : &it->second;
    }
    if (auto it = flushed_.find(key); it != flushed_.end()) return &it->second;
    return nullptr;
}

BufferedPreferenceStore::Entry& BufferedPreferenceStore::PendingSlot(std::string_view key) {
    if (auto it = pending_.find(key); it != pending_.end()) return it->second;
    return pending_.emplace(std::string(key), Entry{}).first->second;
}

void BufferedPreferenceStore::MarkPending(Entry& slot) noexcept {
    if (slot.pending) return;
    slot.pending = true;
    ++pendingCount_;
}

void BufferedPreferenceStore::Unpend(std::string_view key) noexcept {
    if (auto it = pending_.find(key); it != pending_.end() && it->second.pending) {
        it->second.pending = false;
        --pendingCount_;
    }
}

bool BufferedPreferenceStore::HoldsDurably(std::string_view key, EntryKind kind, std::int32_t intValue,
                                           std::string_view text) const {
    auto it = flushed_.find(key);
    if (it == flushed_.end() || it->second.kind != kind) return false;
    return kind == EntryKind::Int ? it->second.intValue == intValue : it->second.text == text;
}

// The room a text of this size is given: saved texts grow a digit at a time, so a text and the
// one that replaces it at a flush keep room to grow on and a longer text is written into it.
std::size_t BufferedPreferenceStore::RoomFor(std::size_t size) { return size + size / 2 + 32; }

void BufferedPreferenceStore::SetString(std::string_view key, std::string_view value) {
    if (HoldsDurably(key, EntryKind::String, 0, value)) {
        Unpend(key);
        return;
    }
    Entry& slot = PendingSlot(key);
    slot.kind = EntryKind::String;
    slot.intValue = 0;
    if (value.size() > slot.text.capacity()) slot.text.reserve(RoomFor(value.size()));
    slot.text.assign(value.data(), value.size()); // reuses the slot's capacity
    MarkPending(slot);
}

std::string BufferedPreferenceStore::GetString(std::string_view key,
                                               std::string_view defaultValue) const {
    const Entry* entry = Find(key);
    if (entry == nullptr || entry->kind != EntryKind::String) return std::string(defaultValue);
    return entry->text;
}

void BufferedPreferenceStore::SetInt(std::string_view key, std::int32_t value) {
    if (HoldsDurably(key, EntryKind::Int, value, {})) {
        Unpend(key);
        return;
    }
    Entry& slot = PendingSlot(key);
    slot.kind = EntryKind::Int;
    slot.intValue = value;
    slot.text.clear();
    MarkPending(slot);
}

std::int32_t BufferedPreferenceStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
    const Entry* entry = Find(key);
    if (entry == nullptr || entry->kind != EntryKind::Int) return defaultValue;
    return entry->intValue;
}

bool BufferedPreferenceStore::HasKey(std::string_view key) const { return Find(key) != nullptr; }

std::optional<PreferenceKind> BufferedPreferenceStore::KindOf(std::string_view key) const {
    const Entry* entry = Find(key);
    if (entry == nullptr) return std::nullopt;
    return entry->kind == EntryKind::Int ? PreferenceKind::Int : PreferenceKind::String;
}

void BufferedPreferenceStore::DeleteKey(std::string_view key) {
    if (flushed_.find(key) == flushed_.end()) {
        // Nothing durable to delete: forgetting the pending write is enough.
        Unpend(key);
        return;
    }
    Entry& slot = PendingSlot(key);
    slot.kind = EntryKind::Deleted;
    slot.intValue = 0;
    slot.text.clear();
    MarkPending(slot);
}

namespace {

bool IsPlainName(std::string_view name) {
    if (name.empty() || (name.front() >= '0' && name.front() <= '9')) return false;
    for (const char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) return false;
    return true;
}

} // namespace

StoreTable& BufferedPreferenceStore::Table(std::string_view name, const std::vector<std::string>& columns) {
    for (auto& table : tables_) {
        if (table->Name() != name) continue;
        if (table->Columns() != columns)
            throw std::invalid_argument("table " + std::string(name) + " is already open with other columns");
        return *table;
    }
    if (!IsPlainName(name) || name == "prefs" || name.starts_with("sqlite_"))
        throw std::invalid_argument("not a table name of the store: " + std::string(name));
    if (columns.empty()) throw std::invalid_argument("table " + std::string(name) + " has no columns");
    for (const std::string& column : columns)
        if (!IsPlainName(column))
            throw std::invalid_argument("table " + std::string(name) + ": not a column name: " + column);
    auto table = std::make_unique<StoreTable>(std::string(name), columns);
    OpenTable(*table);
    tables_.push_back(std::move(table));
    return *tables_.back();
}

std::size_t BufferedPreferenceStore::PendingWriteCount() const noexcept {
    std::size_t count = pendingCount_;
    for (const auto& table : tables_) count += table->PendingCount();
    return count;
}

void BufferedPreferenceStore::Flush() {
    WritePending(pending_); // throws on failure, with the pending changes untouched
    for (auto& table : tables_) table->CommitPending();
    for (auto& [key, slot] : pending_) {
        if (!slot.pending) continue;
        slot.pending = false;
        --pendingCount_;
        auto found = flushed_.find(key);
        if (slot.kind == EntryKind::Deleted) {
            if (found != flushed_.end()) flushed_.erase(found);
            continue;
        }
        if (found == flushed_.end()) found = flushed_.emplace(key, Entry{}).first;
        Entry& durable = found->second;
        durable.kind = slot.kind;
        durable.intValue = slot.intValue;
        durable.text.swap(slot.text); // the slot keeps the old text's room for its next write
    }
}

void BufferedPreferenceStore::AdoptFlushedInt(std::string_view key, std::int32_t value) {
    Entry entry;
    entry.kind = EntryKind::Int;
    entry.intValue = value;
    flushed_.insert_or_assign(std::string(key), std::move(entry));
}

void BufferedPreferenceStore::AdoptFlushedString(std::string_view key, std::string_view value) {
    Entry entry;
    entry.kind = EntryKind::String;
    entry.text.reserve(RoomFor(value.size())); // a flush hands this room to the key's next write
    entry.text.assign(value.data(), value.size());
    flushed_.insert_or_assign(std::string(key), std::move(entry));
}

} // namespace engine
