#pragma once

#include "core/events/HubArguments.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/cards/players/PlayerDetailPanelController.h"

#include <vector>

class ExistingCardsTextSetter;
class PlayerUpgradeStatsController;

// The details body as the inventory opens it: besides the card and its stats, the buttons for a
// locked or an unlocked player, the cards still needed for the next star (or the unlock), and the
// small upgrade view with its own X1 / X10 / MAX choice.
class PlayerDetailPanelInInventoryController : public PlayerDetailPanelController {
public:
    std::vector<engine::Handle<engine::GameObject>> lockedButtons, unlockedButtons;
    engine::Handle<engine::Text> requiredCardLocalize; // its term takes the count as parameter "0"
    engine::Handle<ExistingCardsTextSetter> existingCardsTextSetter;
    engine::Handle<PlayerUpgradeStatsController> playerUpgradeStatsController;
    engine::Handle<PlayerEarningsTextSetter> playerEarningsTextSetterInSmallUpgrade;
    engine::Handle<engine::Toggle> upgradeMultiplier_1x_Toggle, upgradeMultiplier_10x_Toggle, upgradeMultiplier_Max_Toggle;

    void InitAwake(ReferenceManager& referenceManager);
    void Init(ReferenceManager& referenceManager, Card_Player_SO& player, bool fromPackOpening) override;
    void InitOnDisable() override;
    void Tick(float deltaTime);

    PlayerUpgradeMultiplier playerUpgradeMultiplier() const { return playerUpgradeMultiplier_; }

private:
    void SetLockButtons(const Card_Player_SO& player);
    void SetRequiredCards(const Card_Player_SO& player);
    void MultiplierChanged(PlayerUpgradeMultiplier multiplier);

    PlayerUpgradeMultiplier playerUpgradeMultiplier_ = PlayerUpgradeMultiplier::X1;
    bool togglesBound_ = false;
};
