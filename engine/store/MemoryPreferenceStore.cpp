#include "engine/store/MemoryPreferenceStore.h"

namespace engine {

void MemoryPreferenceStore::WritePending(const EntryMap& /*pending*/) {
    if (failFlushes_) throw StoreError("", "memory preference store: flush failed (injected failure)");
    ++flushCount_;
}

bool MemoryPreferenceStore::HasFlushedKey(std::string_view key) const {
    return Flushed().find(key) != Flushed().end();
}

std::string MemoryPreferenceStore::GetFlushedString(std::string_view key,
                                                    std::string_view defaultValue) const {
    auto it = Flushed().find(key);
    if (it == Flushed().end() || it->second.kind != EntryKind::String) return std::string(defaultValue);
    return it->second.text;
}

std::int32_t MemoryPreferenceStore::GetFlushedInt(std::string_view key, std::int32_t defaultValue) const {
    auto it = Flushed().find(key);
    if (it == Flushed().end() || it->second.kind != EntryKind::Int) return defaultValue;
    return it->second.intValue;
}

} // namespace engine
