#pragma once

#include <filesystem>

namespace bench {

// Writes into folder the save of a game in which every court and every slot is unlocked and a
// player card is seated in every slot, the way the game writes it: the game is started on the
// folder's store, given those courts, slots and cards, saved with its own full save and closed.
void WriteMaxedSave(const std::filesystem::path& folder);

} // namespace bench
