#include "economy/players/PlayerCardExtensions.h"

#include "core/data/Card_Player_SO.h"
#include "core/data/Slot_SO.h"
#include "economy/queries/CalculatorHelper_SO.h"

namespace PlayerCardExtensions {

Map_SO* GetMap(const Card_Player_SO& card) { return card.Slot() ? card.Slot()->Map() : nullptr; }

bool IsOnActiveMap(const Card_Player_SO& card) {
    const Map_SO* court = GetMap(card);
    return court && court == CalculatorHelper_SO::Instance().GetActiveMap();
}

} // namespace PlayerCardExtensions
