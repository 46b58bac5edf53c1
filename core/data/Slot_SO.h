#pragma once

#include "core/data/GameEnums.h"

namespace engine {
class DataReader;
}
class Card_Player_SO;
class Map_SO;

// One of a court's five seats.
class Slot_SO {
public:
    int id = 0; // unique over all courts; indexes slotUnlockPrices
    double unlockPrice = 0;
    int unlockLevel = 0;
    Map_SO* map = nullptr;
    LockStatus lockStatus = LockStatus::LOCKED;
    int index = 0; // 0 to 4 inside its court
    int assignedPlayerId = -1; // the saved seat; -1 when empty

    int Index() const { return index; }
    int Id() const { return id; }
    void Id(int value) { id = value; }
    double UnlockPrice() const { return unlockPrice; }
    void UnlockPrice(double value) { unlockPrice = value; }
    int UnlockLevel() const { return unlockLevel; }
    void UnlockLevel(int value) { unlockLevel = value; }
    LockStatus GetLockStatus() const { return lockStatus; }
    void SetLockStatus(LockStatus value) { lockStatus = value; }
    Map_SO* Map() const { return map; }
    void Map(Map_SO* value) { map = value; }

    Card_Player_SO* AssignedPlayer() const { return assignedPlayer; }
    // A card also records its id; none keeps the saved id (the runtime slot that empties the seat
    // resets it).
    void AssignedPlayer(Card_Player_SO* player);

    // id, unlockPrice, unlockLevel, index (0..4); the court ("map", a court id) is linked by the
    // slot catalogue.
    void Load(const engine::DataReader& data);

private:
    Card_Player_SO* assignedPlayer = nullptr;
};
