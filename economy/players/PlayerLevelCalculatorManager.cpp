#include "economy/players/PlayerLevelCalculatorManager.h"

#include "core/analytics/GameAnalytics.h"
#include "core/data/Card_Player_SO.h"
#include "core/data/GameContstansHolder_SO.h"
#include "core/events/EventManager.h"
#include "core/save/SaveManager.h"
#include "economy/stats/StatActualLevel.h"
#include "engine/core/CallTrace.h"
#include "engine/core/Log.h"

#include <string>

namespace {

struct StatCells {
    IntVariable* level = nullptr;
    IntVariable* subLevel = nullptr;
};

StatCells CellsOf(PlayerCard_StatLevels_SO& levels, StatType stat) {
    switch (stat) {
    case StatType::MONEY_PER_BASKET: return {&levels.moneyPerShot_Level, &levels.moneyPerShot_SubLevel};
    case StatType::SPEED: return {&levels.speed_Level, &levels.speed_SubLevel};
    case StatType::ACCURACY: return {&levels.accuracy_Level, &levels.accuracy_SubLevel};
    case StatType::CRITICAL: return {&levels.critical_Level, &levels.critical_SubLevel};
    }
    return {};
}

} // namespace

void PlayerLevelCalculatorManager::Init(ReferenceManager&) {
    engine::CallTrace::Mark("PlayerLevelCalculatorManager::Init");
    subscriptions_.Clear();
    subscriptions_.Add(EventManager::OnCalculatePlayerStatLevelUp, this, &PlayerLevelCalculatorManager::IncreaseStatLevel);
}

void PlayerLevelCalculatorManager::OnDisable() {
    subscriptions_.Clear();
}

void PlayerLevelCalculatorManager::IncreaseStatLevel(Card_Player_SO* player, StatType stat) {
    const StatCells cells = player ? CellsOf(player->StatLevelsSo(), stat) : StatCells{};
    const int star = player ? player->StarLevel().Value() : 0;
    if (!cells.level || star < 0 || star >= kStarRowCount) {
        engine::Log::Error("PlayerLevelCalculatorManager: level-up of stat " + std::to_string(static_cast<int>(stat)) +
                           (player ? " at star " + std::to_string(star) : " without a player") + " ignored");
        return;
    }
    IntVariable& level = *cells.level;
    IntVariable& subLevel = *cells.subLevel;
    const Rarity rarity = player->GetRarity();

    const int m = GameContstansHolder_SO::GetMaxStatSubLevel(star, rarity, level.Value(), stat);
    const bool subLevelStep = subLevel.Value() + 1 <= m;
    if (subLevelStep) {
        subLevel.ApplyChange(1);
    } else {
        const int cap = GameContstansHolder_SO::Instance()
                            .PlayerMaxStatLevels()
                            .at(static_cast<std::size_t>(star))
                            .at(static_cast<std::size_t>(rarity));
        if (level.Value() + 1 <= cap) {
            level.ApplyChange(1);
            GameAnalytics::Current().LogPlayerStatUpgrade(std::string(datatables::kStatTypeNames.at(static_cast<std::size_t>(stat))),
                                                          level.Value());
            subLevel.SetValue(1);
            player->SetMaxStatSubLevelValues();
        }
    }
    StatActualLevel::Update(player->StatLevelsSo(), stat);
    // The save loads the actual level as written, so it is written after the recomputation.
    if (!subLevelStep) SaveManager::SavePlayerData(true);
}
