#pragma once

#include "core/data/GameEnums.h"

#include <array>

namespace engine {
class GameObject;
class Toggle;
} // namespace engine
class PlayerUpgradePanel;
class PlayerUpgradeStatsController;

// Builds the player upgrade panel: the header with the player's name, rarity, stars, level and
// income, the star-up state, the four stat rows with their upgrade buttons, the multiplier
// toggles, the stats and perks tabs and the buttons around them.
namespace PlayerUpgradePanelBuilder {
PlayerUpgradePanel& Build(engine::GameObject& uiRoot);

// The four stats in the order of every player screen's rows: the stat, its rows' node name and
// its caption's term.
struct StatRowSpec {
    StatType stat;
    const char* name;
    const char* term;
};
inline constexpr std::array kStatRows = {StatRowSpec{StatType::MONEY_PER_BASKET, "MoneyPerBasket", "MONEY_PER_BASKET"},
                                         StatRowSpec{StatType::SPEED, "Speed", "SPEED"},
                                         StatRowSpec{StatType::ACCURACY, "Accuracy", "ACCURACY"},
                                         StatRowSpec{StatType::CRITICAL, "Critical", "CRITICAL"}};

// The four stat rows with their upgrade buttons, the first row's top edge top units under the
// page's top; the player details' small upgrade view has them too.
PlayerUpgradeStatsController& StatRows(engine::GameObject& page, float top);

// The exclusive X1 / X10 / MAX toggles in a row centred bottom units over the parent's bottom;
// none is on yet.
struct Multipliers {
    engine::GameObject* group = nullptr;
    engine::Toggle* x1 = nullptr;
    engine::Toggle* x10 = nullptr;
    engine::Toggle* xMax = nullptr;
};
Multipliers MultiplierToggles(engine::GameObject& parent, float bottom);
} // namespace PlayerUpgradePanelBuilder
