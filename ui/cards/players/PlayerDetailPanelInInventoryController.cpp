/*
 * Extends the details body with what the inventory needs: lock-dependent buttons, card counts and
 * a small upgrade view. InitAwake wires the upgrade rows and toggles, Init fills the parts for one
 * player, and InitOnDisable releases them again. The chosen multiplier lives in this object, so it
 * survives a close and is handed out anew by the next Init.
 */
#include "ui/cards/players/PlayerDetailPanelInInventoryController.h"

#include "core/data/Card_Player_SO.h"
#include "core/events/UIEventManager.h"
#include "ui/cards/players/ExistingCardsTextSetter.h"
#include "ui/cards/players/PlayerHeaderWidgets.h"
#include "ui/cards/players/PlayerUpgradeStatsController.h"

#include <algorithm>
#include <string>

void PlayerDetailPanelInInventoryController::InitAwake(ReferenceManager& referenceManager) {
    if (PlayerUpgradeStatsController* stats = playerUpgradeStatsController.Get()) stats->InitAwake(referenceManager, true);
    // Bound once: the toggles also carry their exclusive and tint listeners, which must stay.
    if (togglesBound_) return;
    togglesBound_ = true;
    // The listener captures this object, so the toggles must not fire after it is gone.
    PlayerUpgradeStatsController::ListenToMultiplierToggles(upgradeMultiplier_1x_Toggle, upgradeMultiplier_10x_Toggle,
                                                            upgradeMultiplier_Max_Toggle,
                                                            [this](PlayerUpgradeMultiplier value) { MultiplierChanged(value); });
}

void PlayerDetailPanelInInventoryController::Init(ReferenceManager& referenceManager, Card_Player_SO& player,
                                                  bool fromPackOpening) {
    // The base stores the player and computes the stat values first; the upgrade rows, counts and
    // earnings below are filled after it.
    PlayerDetailPanelController::Init(referenceManager, player, fromPackOpening);
    if (PlayerUpgradeStatsController* stats = playerUpgradeStatsController.Get()) stats->InitStart(player);
    SetLockButtons(player);
    SetRequiredCards(player);
    if (ExistingCardsTextSetter* existing = existingCardsTextSetter.Get()) existing->Init(player);
    UIEventManager::InitAvailableCardsUI(&player);
    if (PlayerEarningsTextSetter* earnings = playerEarningsTextSetterInSmallUpgrade.Get()) earnings->InitAwake(player);
    // The rows start afresh at every opening: give them the kept choice again, so that the price
    // they show is the price a press charges.
    MultiplierChanged(playerUpgradeMultiplier_);
}

// The two lists are switched as opposites: a status other than UNLOCKED counts as locked here.
void PlayerDetailPanelInInventoryController::SetLockButtons(const Card_Player_SO& player) {
    const bool unlocked = player.GetLockStatus() == LockStatus::UNLOCKED;
    for (const auto& node : lockedButtons)
        if (node) node->SetActive(!unlocked);
    for (const auto& node : unlockedButtons)
        if (node) node->SetActive(unlocked);
}

void PlayerDetailPanelInInventoryController::SetRequiredCards(const Card_Player_SO& player) {
    engine::Text* text = requiredCardLocalize.Get();
    if (!text) return;
    // At the highest star there is no next count to name, so the line goes away; the
    // SetActive(true) below brings it back for the next player who still has stars to gain.
    if (player.HasMaxStar()) {
        text->gameObject().SetActive(false);
        return;
    }
    text->gameObject().SetActive(true);
    const bool unlocked = player.GetLockStatus() == LockStatus::UNLOCKED;
    text->SetTerm(unlocked ? "CARDS_REQUIRED_TO_STAR_UP" : "CARDS_REQUIRED_TO_UNLOCK");
    // Never below 0: a player holding more cards than the next star needs needs none.
    text->SetParameter("0", std::to_string(std::max(0, player.StarUpRequiredCardCount())));
}

// Runs both for a toggle press and from Init. A choice of X10 is stored, passed to the upgrade
// rows and then announced; reopening on another player repeats the same three steps with X10.
void PlayerDetailPanelInInventoryController::MultiplierChanged(PlayerUpgradeMultiplier multiplier) {
    playerUpgradeMultiplier_ = multiplier;
    if (PlayerUpgradeStatsController* stats = playerUpgradeStatsController.Get())
        stats->UpdatePlayerUpgradeMultiplier(multiplier);
    // The row buttons price and check their press by the multiplier they hear of.
    UIEventManager::PlayerUpgradeMultiplierChanged(multiplier);
}

void PlayerDetailPanelInInventoryController::InitOnDisable() {
    // The parts added here are released before the base drops the player.
    if (PlayerUpgradeStatsController* stats = playerUpgradeStatsController.Get()) stats->InitOnDisable();
    if (PlayerEarningsTextSetter* earnings = playerEarningsTextSetterInSmallUpgrade.Get()) earnings->InitOnDisable();
    PlayerDetailPanelController::InitOnDisable();
}

void PlayerDetailPanelInInventoryController::Tick(float deltaTime) {
    if (PlayerUpgradeStatsController* stats = playerUpgradeStatsController.Get()) stats->Tick(deltaTime);
}
