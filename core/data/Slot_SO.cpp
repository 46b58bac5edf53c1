#include "core/data/Slot_SO.h"

#include "core/data/Card_Player_SO.h"
#include "engine/assets/DataReader.h"

void Slot_SO::AssignedPlayer(Card_Player_SO* player) {
    assignedPlayer = player;
    if (player) assignedPlayerId = player->id;
}

void Slot_SO::Load(const engine::DataReader& data) {
    id = data["id"].Int(0);
    unlockPrice = data["unlockPrice"].Double(0);
    unlockLevel = data["unlockLevel"].Int(0);
    index = data["index"].Int(0, 4);
}
