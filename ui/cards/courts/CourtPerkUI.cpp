/*
 * Shows one perk slot of a court as active, disabled or locked. Init stores the court, perk and
 * position, hides the optional parts, then compares the court's level with the slot's unlock level
 * to pick a look. ShowUnlocked serves both unlocked looks and sets up the reroll button, while
 * SetLockedPerk shows the needed level and turns that button inactive.
 */
#include "ui/cards/courts/CourtPerkUI.h"

#include "core/data/GameContstansHolder_SO.h"
#include "core/data/Map_SO.h"
#include "economy/perks/Map_PassiveAbility_SO.h"
#include "economy/queries/CalculatorHelper_SO.h"
#include "engine/text/Localization.h"
#include "ui/cards/widgets/ShownParts.h"
#include "ui/shell/buttons/ReRollCourtPerkOpenPopupButton.h"
#include "ui/shell/buttons/RewardedButtonKinds.h"

#include <algorithm>
#include <cctype>
#include <string>

using ShownParts::SetShown;

namespace {

// Letters of the Latin alphabet only: bytes of other UTF-8 letters are left as they are.
std::string Capitals(std::string text) {
    // std::toupper needs an unsigned char value, since a negative char would be undefined
    // behaviour.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

} // namespace

int CourtPerkUI::UnlockLevel(const Map_SO& court, int order) {
    const auto& table = GameContstansHolder_SO::Instance().CourtPerkUnlockLevels();
    const auto it = table.find(court.courtName);
    // No table entry, or an order outside it, gives 0, so a court at level 0 or above counts as
    // unlocked.
    if (it == table.end() || order < 0 || static_cast<std::size_t>(order) >= it->second.levels.size()) return 0;
    return it->second.levels[static_cast<std::size_t>(order)];
}

IPerkRerollButton* CourtPerkUI::RerollButton() const {
    // The rewarded button wins when both are set; the result may be null, so callers check it.
    if (ReRollCourtPerkRewardedButton* rewarded = reRollCourtPerkRewardedButton.Get()) return rewarded;
    return reRollCourtPerkOpenPopupButton.Get();
}

void CourtPerkUI::Init(Map_SO& court, const Map_PassiveAbilityBase_SO& shown, int order) {
    map = &court;
    perk = &shown;
    perkOrder_ = order;
    // Must come before a look is chosen: ShowUnlocked does not hide the condition and locked parts
    // that an earlier SetLockedPerk may have shown.
    SetResetPerk();
    const std::vector<Map_PassiveAbilityBase_SO*> instances = CalculatorHelper_SO::Instance().GetMapPerkInstances(court);
    // The slot's position also picks its running instance; a position with none gives null, which
    // ends as disabled once unlocked.
    const Map_PassiveAbilityBase_SO* running =
        order >= 0 && static_cast<std::size_t>(order) < instances.size() ? instances[static_cast<std::size_t>(order)] : nullptr;
    const int level = court.mapLevel.Value();
    const int unlockLevel = UnlockLevel(court, order);
    // With an unlock level of 5, level 4 is locked; level 5 is active if the running instance is
    // active and disabled otherwise.
    if (level >= unlockLevel && running && running->isActive) SetActivePerk();
    else if (level < unlockLevel) SetLockedPerk();
    else SetDisablePerk();
}

void CourtPerkUI::SetResetPerk() {
    SetShown(perkText, false);
    SetShown(conditionPanel, false);
    SetShown(conditionText, false);
    SetShown(lockedText, false);
    isPerkUnlocked_ = false;
    look_ = Look::Hidden;
}

void CourtPerkUI::SetActivePerk() {
    ShowUnlocked(Look::Active, activePerkPanelBackgroundColor, activeIndicatorColor, activePerkTextColor);
}

void CourtPerkUI::SetDisablePerk() {
    ShowUnlocked(Look::Disabled, deactivePerkPanelBackgroundColor, deactiveIndicatorColor, deactivePerkTextColor);
}

void CourtPerkUI::ShowUnlocked(Look look, engine::Color background, engine::Color indicator, engine::Color textColor) {
    look_ = look;
    if (engine::Image* image = perkPanelBackgroundImage.Get()) image->color = background;
    if (engine::Image* image = perkIndicatorImage.Get()) image->color = indicator;
    if (engine::Text* text = perkText.Get()) {
        text->gameObject().SetActive(true);
        text->color = textColor;
        if (perk) text->SetText(perk->LocalizedDescription());
    }
    if (IPerkRerollButton* button = RerollButton(); button && map && perk) button->Init(map->Id(), perk->Id(), perkOrder_);
    // Set for the disabled look too: it tells that the slot is unlocked, not that the perk is
    // running.
    isPerkUnlocked_ = true;
}

void CourtPerkUI::SetLockedPerk() {
    look_ = Look::Locked;
    if (engine::Image* image = perkPanelBackgroundImage.Get()) image->color = perkPanelLockedBackgroundColor;
    if (engine::Image* image = perkIndicatorImage.Get()) image->color = lockedIndicatorColor;
    if (engine::Text* text = perkText.Get()) text->color = deactivePerkTextColor;
    if (engine::Text* text = conditionText.Get()) {
        const engine::Localization& words = engine::Localization::Default();
        // Relies on map and perkOrder_, which Init stores before choosing a look; without a court
        // the level reads 0.
        text->SetText(Capitals(words.Translate("COURT")) + " " + words.Translate("ABBR_OF_LEVEL") + " " +
                      std::to_string(map ? UnlockLevel(*map, perkOrder_) : 0));
    }
    SetShown(conditionPanel, true);
    SetShown(conditionText, true);
    SetShown(lockedText, true);
    if (IPerkRerollButton* button = RerollButton()) button->SetReRollButtonInactive();
}
