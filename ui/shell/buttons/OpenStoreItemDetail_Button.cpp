/*
 * Runs the action set by the button's owner, then looks the item's name up in a fixed table to
 * choose the click to log. The action and the name arrive together through SetButtonAction. An
 * item whose name has no row still opens but is not reported.
 */
#include "ui/shell/buttons/OpenStoreItemDetail_Button.h"

#include "core/analytics/GameAnalytics.h"

#include <array>
#include <string_view>
#include <utility>

namespace {

// Names are compared exactly, so a renamed item loses its report until its row is changed too. The
// size has to follow the number of rows: too many rows do not compile, and too few leave entries
// with an empty name.
constexpr std::array<std::pair<std::string_view, ButtonClickType>, 13> kStoreItemClickTypes{{
    {"Daily Pack Free Store Item", ButtonClickType::DailyFreePack},
    {"Daily Pack Watch Ad Store Item", ButtonClickType::DailyAdsPack},
    {"Daily Pack Basic Store Item", ButtonClickType::DailyBasicPack},
    {"Premium Common Card Pack Store Item", ButtonClickType::CommonCardPack},
    {"Premium Rare Card Pack Store Item", ButtonClickType::RareCardPack},
    {"Premium Epic Card Pack Store Item", ButtonClickType::EpicCardPack},
    {"Premium Legendary Card Pack Store Item", ButtonClickType::LegendaryCardPack},
    {"Time Limited Guaranteed LiveOps Card Pack 1 Store Item", ButtonClickType::GuaranteedLegendaryPack1},
    {"Example Featured Card Pack Store Item", ButtonClickType::FeaturedPlayer},
    {"Common Guaranteed LiveOps Card Pack 1 Store Item", ButtonClickType::GuaranteedCommonPack},
    {"Rare Guaranteed LiveOps Card Pack 1 Store Item", ButtonClickType::GuaranteedRarePack},
    {"Epic Guaranteed LiveOps Card Pack 1 Store Item", ButtonClickType::GuaranteedEpicPack},
    {"Legendary Guaranteed LiveOps Card Pack 1 Store Item", ButtonClickType::GuaranteedLegendaryPack2},
}};

} // namespace

void OpenStoreItemDetail_Button::SetButtonAction(std::function<void()> action, std::string storeItemName) {
    openStoreItemDetailAction = std::move(action);
    _storeItemName = std::move(storeItemName);
}

void OpenStoreItemDetail_Button::OnClick() {
    // An unset action is skipped, and the report below is still looked up.
    if (openStoreItemDetailAction) openStoreItemDetailAction();
    for (const auto& [name, type] : kStoreItemClickTypes)
        if (name == _storeItemName) {
            GameAnalytics::Current().LogButtonClick(type);
            // Each name has a single row, so a press logs at most one click.
            return;
        }
}
