/*
 * Fills the perk rows of one player card and then sets or clears the perks badge. Row, perk,
 * unlock star and running instance are paired by their index alone, so the four lists must keep
 * the same order. A row is given its perk and reset before a state is chosen, because the state
 * setters switch their own text on but do not switch the other one off.
 */
#include "ui/cards/players/PerksPanelController.h"

#include "core/data/Card_Player_SO.h"
#include "core/data/GameContstansHolder_SO.h"
#include "core/events/UIEventManager.h"
#include "economy/perks/Player_PassiveAbility_SO.h"
#include "economy/queries/CalculatorHelper_SO.h"
#include "engine/text/Localization.h"

#include <string>

void PerkUI::Init(const Player_PassiveAbility_Base_SO& perk) { perk_ = &perk; }

void PerkUI::SetResetPerk() {
    if (perkText) perkText->gameObject().SetActive(false);
    if (conditionText) conditionText->gameObject().SetActive(false);
    look_ = Look::Hidden;
}

void PerkUI::SetActivePerk() { ShowDescription(Look::Active, activeBackgroundColor, activeIndicatorColor); }

void PerkUI::SetDisablePerk() { ShowDescription(Look::Disabled, disabledBackgroundColor, disabledIndicatorColor); }

// Without a perk the text still comes on, with whatever it held before, so Init has to come first.
void PerkUI::ShowDescription(Look look, engine::Color background, engine::Color indicator) {
    look_ = look;
    if (engine::Image* image = backgroundImage.Get()) image->color = background;
    if (engine::Image* image = perkIndicatorImage.Get()) image->color = indicator;
    if (engine::Text* text = perkText.Get()) {
        text->gameObject().SetActive(true);
        if (perk_) text->SetText(perk_->LocalizedDescription());
    }
}

// A level of 3 gives "3 " followed by the translated STARS term; the description text stays as
// SetResetPerk left it.
void PerkUI::SetLockedPerk(int unlockStarLevel) {
    look_ = Look::Locked;
    if (engine::Image* background = backgroundImage.Get()) background->color = lockedBackgroundColor;
    if (engine::Image* indicator = perkIndicatorImage.Get()) indicator->color = disabledIndicatorColor;
    if (engine::Text* text = conditionText.Get()) {
        text->gameObject().SetActive(true);
        text->SetText(std::to_string(unlockStarLevel) + " " + engine::Localization::Default().Translate("STARS"));
    }
}

void PerksPanelController::Init(Card_Player_SO& player, bool disableHeaderIfNotExists) {
    const auto& constants = GameContstansHolder_SO::Instance();
    const std::vector<int>& unlockStars = constants.PlayerPerkUnlockStars();
    // The rows read the card's perks; whether one runs is its running copy's (a copy carries no
    // translation key, so its own description would be empty).
    const std::vector<Player_PassiveAbility_Base_SO*>& perks = player.PassiveAbilities();
    const std::vector<Player_PassiveAbility_Base_SO*> instances = CalculatorHelper_SO::Instance().GetPlayerPerkInstances(player);
    if (disableHeaderIfNotExists && perkHeader) perkHeader->SetActive(!perks.empty());
    _unlockedPerks = 0;
    const int highestStar = constants.StarCounts()[player.GetRarity()];
    for (std::size_t i = 0; i < perkUIList.size(); ++i) {
        PerkUI* row = perkUIList[i].Get();
        if (!row) continue;
        if (i >= perks.size() || !perks[i]) {
            row->gameObject().SetActive(false);
            continue;
        }
        row->Init(*perks[i]);
        row->SetResetPerk();
        // A row past the end of the star list gets threshold 0, which a star level of 0 or more
        // already meets, so it does not show as locked.
        const int unlockStar = i < unlockStars.size() ? unlockStars[i] : 0;
        if (highestStar < unlockStar) {
            row->gameObject().SetActive(false); // this rarity never reaches it
            continue;
        }
        row->gameObject().SetActive(true);
        // A running instance wins over the star test. With thresholds 0, 2 and 4, star level 2 and
        // only the first perk running, the rows become active, disabled and locked, and the count
        // is 1: the active first row is skipped, the second counts.
        if (i < instances.size() && instances[i] && instances[i]->isActive) {
            row->SetActivePerk();
            if (i > 0) ++_unlockedPerks;
        } else if (player.StarLevel().Value() < unlockStar) {
            row->SetLockedPerk(unlockStar);
        } else {
            row->SetDisablePerk();
            ++_unlockedPerks;
        }
    }
    if (player.IsPerkNotificationSeen)
        UIEventManager::HideAttentionNotification(AttentionNotificationType::PerksToggle, 0, true);
    else
        UIEventManager::ShowAttentionNotification(AttentionNotificationType::PerksToggle, _unlockedPerks, true);
}
