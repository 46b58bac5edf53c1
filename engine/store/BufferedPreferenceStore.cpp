#include "engine/store/BufferedPreferenceStore.h"

#include <utility>

namespace engine {

const BufferedPreferenceStore::Entry* BufferedPreferenceStore::Find(std::string_view key) const {
    if (auto it = pending_.find(key); it != pending_.end()) {
        return it->second.kind == EntryKind::Deleted ? nullptr : &it->second;
    }
    if (auto it = flushed_.find(key); it != flushed_.end()) return &it->second;
    return nullptr;
}

BufferedPreferenceStore::Entry& BufferedPreferenceStore::PendingSlot(std::string_view key) {
    if (auto it = pending_.find(key); it != pending_.end()) return it->second;
    return pending_.emplace(std::string(key), Entry{}).first->second;
}

void BufferedPreferenceStore::SetString(std::string_view key, std::string_view value) {
    Entry& slot = PendingSlot(key);
    slot.kind = EntryKind::String;
    slot.intValue = 0;
    slot.text.assign(value.data(), value.size()); // reuses the slot's capacity
}

std::string BufferedPreferenceStore::GetString(std::string_view key,
                                               std::string_view defaultValue) const {
    const Entry* entry = Find(key);
    if (entry == nullptr || entry->kind != EntryKind::String) return std::string(defaultValue);
    return entry->text;
}

void BufferedPreferenceStore::SetInt(std::string_view key, std::int32_t value) {
    Entry& slot = PendingSlot(key);
    slot.kind = EntryKind::Int;
    slot.intValue = value;
    slot.text.clear();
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
        if (auto it = pending_.find(key); it != pending_.end()) pending_.erase(it);
        return;
    }
    Entry& slot = PendingSlot(key);
    slot.kind = EntryKind::Deleted;
    slot.intValue = 0;
    slot.text.clear();
}

void BufferedPreferenceStore::Flush() {
    WritePending(pending_); // throws on failure, with pending_ untouched
    for (auto it = pending_.begin(); it != pending_.end();) {
        auto node = pending_.extract(it++);
        if (node.mapped().kind == EntryKind::Deleted) {
            if (auto found = flushed_.find(node.key()); found != flushed_.end()) flushed_.erase(found);
            continue;
        }
        if (auto found = flushed_.find(node.key()); found != flushed_.end()) {
            found->second = std::move(node.mapped());
        } else {
            flushed_.insert(std::move(node));
        }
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
    entry.text.assign(value.data(), value.size());
    flushed_.insert_or_assign(std::string(key), std::move(entry));
}

} // namespace engine
