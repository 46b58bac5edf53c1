/*
 * Flushes a store and turns its StoreError into a false result, so callers such as
 * SaveManager::FlushStore carry on; other exceptions pass through.
 */
#include "core/save/SaveFlusher.h"

#include "engine/core/Log.h"
#include "engine/store/PreferenceStore.h"

bool SaveFlusher::Flush(engine::PreferenceStore& store) {
    try {
        store.Flush();
    } catch (const engine::StoreError& e) {
        // Must be tested before failing_ is set below, or even the first failure would go
        // unlogged.
        if (failing_ != &store)
            engine::Log::Error(std::string("the game cannot be saved: ") + e.what() +
                               "; it plays on, keeps what is unsaved and tries again at the next save");
        failing_ = &store;
        return false;
    }
    if (failing_ == &store) engine::Log::Info("the game can be saved again; everything unsaved is saved now");
    failing_ = nullptr;
    return true;
}
