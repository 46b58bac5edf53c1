#pragma once

// One record of a game's save changed in place, as JSON, between two runs of the game: the tests that
// start the game on a prepared save (cards owned, a level reached) write it this way.

#include "engine/store/SqlitePreferenceStore.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string_view>

namespace qvtest {

template <typename Edit>
void EditSavedRecord(const std::filesystem::path& dataDir, std::string_view key, Edit edit) {
    engine::SqlitePreferenceStore store(dataDir / "preferences.db");
    auto record = nlohmann::json::parse(store.GetString(key, "{}"));
    edit(record);
    store.SetString(key, record.dump());
    store.Flush();
}

} // namespace qvtest
