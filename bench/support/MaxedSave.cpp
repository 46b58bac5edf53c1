#include "bench/support/MaxedSave.h"

#include "bench/support/GameOnFolder.h"
#include "core/data/AllMaps_SO.h"
#include "core/data/AllPlayerCards_SO.h"
#include "core/data/Card_Player_SO.h"
#include "core/data/Map_SO.h"
#include "core/data/Slot_SO.h"
#include "core/events/EventManager.h"
#include "core/save/SaveManager.h"

#include <stdexcept>

namespace bench {

void WriteMaxedSave(const std::filesystem::path& folder) {
    GameOnFolder game(folder);
    game.StartUp();
    const auto& cards = AllPlayerCards_SO::Instance().PlayerCards();
    std::size_t next = 0;
    for (Map_SO* court : AllMaps_SO::Instance().Map_SOs()) {
        court->isUnlocked = true;
        for (Slot_SO* slot : court->slots) {
            if (next == cards.size()) throw std::runtime_error("fewer player cards than slots");
            slot->SetLockStatus(LockStatus::UNLOCKED);
            Card_Player_SO& card = *cards[next++];
            card.SetLockStatus(LockStatus::UNLOCKED);
            card.StarLevel().SetValue(1);
            EventManager::AssignCharacterToSlot(slot->Id(), card.Id(), false, false, true);
        }
    }
    SaveManager::SaveData();
}

} // namespace bench
