/*
 * Hands a player, a step count and frame time to the stat rows held in a fixed array. InitAwake
 * stores the manager that InitStart dereferences, so it has to run first; InitStart then starts
 * each row with the player. A multiplier reaches the rows as a step count kept on each row, while
 * an effect for one stat goes through RowOf, which turns the stat into an array index. Empty row
 * handles are skipped.
 */
#include "ui/cards/players/PlayerUpgradeStatsController.h"

#include "economy/players/PlayerUpgradeCalculationManager.h"
#include "ui/cards/players/PlayerStatHolder.h"
#include "ui/shell/buttons/StatUpgradeButton.h"

int PlayerUpgradeStatsController::UpgradeCountOf(PlayerUpgradeMultiplier multiplier, int current) {
    switch (multiplier) {
    case PlayerUpgradeMultiplier::X1: return 1;
    case PlayerUpgradeMultiplier::X10: return 10;
    case PlayerUpgradeMultiplier::XMAX: return PlayerUpgradeCalculationManager::MaxStepsPerPress;
    }
    return current;
}

void PlayerUpgradeStatsController::ListenToMultiplierToggles(const engine::Handle<engine::Toggle>& x1,
                                                             const engine::Handle<engine::Toggle>& x10,
                                                             const engine::Handle<engine::Toggle>& xMax,
                                                             const std::function<void(PlayerUpgradeMultiplier)>& chosen) {
    // This lambda may hold chosen by reference because it runs only inside this call. The listener
    // it adds outlives the call, so that one captures its own copy.
    auto listen = [&chosen](const engine::Handle<engine::Toggle>& toggle, PlayerUpgradeMultiplier value) {
        if (engine::Toggle* t = toggle.Get())
            t->onValueChanged.AddListener([chosen, value](bool on) {
                // Listeners are also told when a toggle turns off; without this test the toggle
                // being left could overwrite the multiplier just chosen.
                if (on) chosen(value);
            });
    };
    listen(x1, PlayerUpgradeMultiplier::X1);
    listen(x10, PlayerUpgradeMultiplier::X10);
    listen(xMax, PlayerUpgradeMultiplier::XMAX);
}

void PlayerUpgradeStatsController::InitAwake(ReferenceManager& referenceManager, bool openedFromInventoryPanel) {
    referenceManager_ = &referenceManager;
    isOpenedFromInventoryPanel = openedFromInventoryPanel;
    // One step, the same as X1, until a multiplier is chosen.
    for (auto& row : playerStatHolders)
        if (row) row->upgradeCount = 1;
}

void PlayerUpgradeStatsController::InitStart(Card_Player_SO& player) {
    player_ = &player;
    for (auto& row : playerStatHolders)
        if (row) row->Init(*this, *referenceManager_, player, isOpenedFromInventoryPanel);
}

void PlayerUpgradeStatsController::UpdatePlayerUpgradeMultiplier(PlayerUpgradeMultiplier multiplier) {
    for (auto& row : playerStatHolders)
        if (row) row->upgradeCount = UpgradeCountOf(multiplier, row->upgradeCount);
}

void PlayerUpgradeStatsController::UpdateValues() {
    for (auto& row : playerStatHolders) {
        if (!row) continue;
        row->SetTexts();
        row->SetSlider();
        row->SetAmountText();
    }
}

PlayerStatHolder* PlayerUpgradeStatsController::RowOf(StatType stat) const {
    // A negative value would turn into a huge unsigned index, so the single upper bound rejects it
    // too: with four rows 0 to 3 pass and 4 gives nullptr.
    const auto index = static_cast<std::size_t>(stat);
    return index < playerStatHolders.size() ? playerStatHolders[index].Get() : nullptr;
}

void PlayerUpgradeStatsController::PlayParticle(StatType stat) {
    if (PlayerStatHolder* row = RowOf(stat)) row->PlayOwnParticle();
}

void PlayerUpgradeStatsController::ShowLevelUpEffect(StatType stat) {
    if (PlayerStatHolder* row = RowOf(stat)) row->ShowOwnLevelUpEffect();
}

void PlayerUpgradeStatsController::InitOnDisable() {
    for (auto& row : playerStatHolders)
        if (row && row->upgradeButton) row->upgradeButton->InitOnDisable();
    // player() is null from here until the next InitStart. referenceManager_ stays set, so
    // InitStart can follow without another InitAwake.
    player_ = nullptr;
}

void PlayerUpgradeStatsController::Tick(float deltaTime) {
    for (auto& row : playerStatHolders)
        if (row && row->upgradeButton) row->upgradeButton->Tick(deltaTime);
}
