#include "ui/shell/buttons/Booster_Button.h"

#include "core/analytics/GameAnalytics.h"
#include "core/data/Card_Booster_SO.h"
#include "core/events/EventManager.h"
#include "core/events/UIEventManager.h"
#include "engine/core/Subscriptions.h"

#include <array>
#include <string_view>
#include <utility>

namespace {

// The booster click kinds by the card name each stands for, in member order; the kinds of the
// cards the catalogue does not have yet stand for no name.
constexpr std::array<std::pair<ButtonClickType, std::string_view>, 17> kBoosterClickTypes{{
    {ButtonClickType::BoosterAdsInCourt, "AdsInCourt"},
    {ButtonClickType::BoosterDJ, "DJ"},
    {ButtonClickType::BoosterTrainer, "Trainer"},
    {ButtonClickType::BoosterMascot, "Mascot"},
    {ButtonClickType::BoosterCheerleader, "Cheerleader"},
    {ButtonClickType::BoosterMarketing, "Marketing"},
    {ButtonClickType::BoosterEnergyDrink, "EnergyDrink"},
    {ButtonClickType::BoosterIncome, "Income"},
    {ButtonClickType::BoosterCard9, ""},
    {ButtonClickType::BoosterCard10, ""},
    {ButtonClickType::BoosterCard11, ""},
    {ButtonClickType::BoosterCard12, ""},
    {ButtonClickType::BoosterCard13, ""},
    {ButtonClickType::BoosterCard14, ""},
    {ButtonClickType::BoosterCard15, ""},
    {ButtonClickType::BoosterCard16, ""},
    {ButtonClickType::BoosterCard17, ""},
}};

void LogBoosterClick(const Card_Booster_SO& booster) {
    const std::string& name = booster.CardName();
    if (name.empty()) return;
    for (const auto& [type, cardName] : kBoosterClickTypes)
        if (cardName == name) {
            GameAnalytics::Current().LogButtonClick(type);
            GameAnalytics::Current().LogButtonClick(ButtonClickType::MainScreenBoosters);
            return;
        }
}

} // namespace

void Booster_Button::Init(IBoosterRow* boosterContainerPanel_, Card_Booster_SO* booster_) {
    boosterContainerPanel = boosterContainerPanel_;
    booster = booster_;
}

void Booster_Button::OnClick() {
    if (booster) {
        // A booster that did not start (no card, or no active player for a player booster) is
        // neither reported nor shown as started on its row.
        bool started = false;
        engine::Subscriptions watch;
        watch.Add(EventManager::OnBoosterStarted, this, [&](Card_Booster_SO* b) { started |= b == booster; });
        booster->UseBooster();
        watch.Clear();
        if (started) {
            if (boosterContainerPanel) boosterContainerPanel->OnBoosterStarted();
            LogBoosterClick(*booster);
        }
    }
    UIEventManager::CloseBoosterPanel();
}
