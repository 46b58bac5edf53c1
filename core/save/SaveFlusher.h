#pragma once

namespace engine {
class PreferenceStore;
}

// Makes the store's pending writes durable without ever ending the game: a store that cannot be
// written (read-only, locked by another writer, a full disk) keeps its pending writes for the next
// flush, which retries them. The failure is said once, when it starts, and the recovery once.
class SaveFlusher {
public:
    // True when everything written so far is durable.
    static bool Flush(engine::PreferenceStore& store);
    // True while the last flush of store failed.
    static bool Failing(const engine::PreferenceStore& store) { return failing_ == &store; }

private:
    static inline const engine::PreferenceStore* failing_ = nullptr;
};
