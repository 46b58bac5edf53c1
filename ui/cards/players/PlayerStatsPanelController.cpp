/*
 * Writes a player's stat values and levels into the rows of the details view. Each row carries its
 * own stat, which picks both the formatter and the level, so the order of the rows does not matter
 * here. For a player not yet seated, ComputeStatValues has to run before SetStatDetails, or the
 * rows would show values that were not computed.
 */
#include "ui/cards/players/PlayerStatsPanelController.h"

#include "core/data/Card_Player_SO.h"
#include "core/events/EventManager.h"
#include "core/text/StringHelper.h"

namespace {

int LevelOf(const Card_Player_SO& player, StatType stat) {
    const PlayerCard_StatLevels_SO& levels = player.statLevelsSo;
    switch (stat) {
    case StatType::MONEY_PER_BASKET: return levels.MoneyPerShotLevel().Value();
    case StatType::SPEED: return levels.SpeedLevel().Value();
    case StatType::ACCURACY: return levels.AccuracyLevel().Value();
    case StatType::CRITICAL: return levels.CriticalLevel().Value();
    }
    // Reached only by a value outside the four enumerators; a stat added to StatType needs a case
    // here and in SetStatValueText.
    return 0;
}

} // namespace

void StatDetailsUI::SetStatValueText(const Card_Player_SO& player) const {
    engine::Text* text = statValueText.Get();
    if (!text) return;
    switch (stat) {
    case StatType::MONEY_PER_BASKET: text->SetText(StringHelper::PlayerIncomePerBasketText(player, false)); break;
    case StatType::SPEED: text->SetText(StringHelper::SpeedStatText(player, false)); break;
    case StatType::ACCURACY: text->SetText(StringHelper::AccuracyStatText(player, false)); break;
    case StatType::CRITICAL: text->SetText(StringHelper::CriticalStatText(player, false)); break;
    }
}

void StatDetailsUI::SetLevelText(const Card_Player_SO& player) const {
    if (engine::Text* text = levelText.Get()) text->SetText(StringHelper::LevelText(LevelOf(player, stat)));
}

void StatsPanelController::SetStatDetails(const Card_Player_SO& player) const {
    for (const StatDetailsUI& row : statDetailsUIList) {
        row.SetStatValueText(player);
        row.SetLevelText(player);
    }
}

void StatsPanelController::ComputeStatValues(Card_Player_SO& player) {
    // The list is written out by hand, so a new stat has to be added here as well.
    for (const StatType stat : {StatType::MONEY_PER_BASKET, StatType::SPEED, StatType::ACCURACY, StatType::CRITICAL})
        EventManager::CalculatePlayerStatValue(&player, stat);
}
