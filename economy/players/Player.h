#pragma once

#include "core/data/GameEnums.h"
#include "economy/players/ITickable.h"
#include "economy/stats/PlayerStatsCalculator.h"
#include "engine/core/Subscriptions.h"

#include <memory>

namespace engine {
class GameObject;
}
class Card_Player_SO;
class PlayerPassiveAbilityController;
class ReferenceManager;

// The runtime side of one player card, alive for the whole run: its stat layers, whether it is
// seated, and what earns for it while it is (the figure on the shown court, or the off-screen
// income driver elsewhere).
class Player : public ITickable {
public:
    // Sets the card's maximum stat levels, computes every stat layer, prices the next upgrades and
    // raises the inventory badge for an unseen new card or a ready star-up.
    Player(ReferenceManager& referenceManager, Card_Player_SO& card);
    ~Player() override;
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    Card_Player_SO& _Player() const { return *player; }
    bool IsPlacedInSlot() const { return isPlacedInSlot; }
    bool IsPlayerActive() const { return isPlayerActive; }
    bool HasInactiveIncome() const { return shootBasketIncomeInactive != nullptr; }

    // Nothing while unseated; the figure's tick while it drives the income, else the off-screen
    // driver's; then the perks' (their timed windows).
    void Tick(float deltaTime) override;

    // Asks court play for the card's figure under the slot point of the shown court.
    void InitPlayerInCourt(engine::GameObject& slotPoint);
    // The figure has loaded: it takes over from the off-screen driver. Ignored once the player
    // has left its slot or its court stopped being shown since the figure was asked for.
    void FigureReady(ITickable& figureTick);
    // The shown court changes: the player earns off-screen again, and its perks that live on shots
    // drop what its shots gave (off screen it shoots no balls for them to hear).
    void DisablePlayerInCourt(int mapIndex);
    void ActivateInactiveIncome();
    // Seated: marks it so, starts the off-screen driver, binds the court's booster stats and starts
    // the card's unlocked perks.
    void PlacedInSlot(int slotId);
    void SetMapStats(int slotId);
    // Unseated: its perks stop and its stats lose the court's factors at once.
    void PlayerRemovedFromSlot();
    const PlayerPassiveAbilityController& PassiveAbilityController() const { return *passiveAbilityController; }

    void CalculateAllStats() { playerStatsCalculator.CalculateAllStatsValue(); }
    void CalculateStat(StatType stat) { playerStatsCalculator.CalculateStatValue(stat); }
    void CalculateFinalStat(StatType stat) { playerStatsCalculator.CalculateFinalStat(stat); }
    // The court booster stats the boosted layer reads (none while never seated); boosters write
    // into the court's stats and then ask for CalculateAllStats.
    void SetMapBoosterPlayerStats(Stats_SO* stats) { playerStatsCalculator.SetMapBoosterPlayerStats(stats); }

    // One more card of this player from loot: counts, unlock at the first star, star-up readiness.
    void IncreaseCardAmount();

private:
    ReferenceManager* referenceManager;
    Card_Player_SO* player;
    PlayerStatsCalculator playerStatsCalculator;
    std::unique_ptr<PlayerPassiveAbilityController> passiveAbilityController;
    bool isPlacedInSlot = false;
    bool isPlayerActive = false;
    bool isFigureWanted = false; // a figure was asked for and neither unseating nor a court change came since
    std::unique_ptr<ITickable> shootBasketIncomeInactive;
    ITickable* figure = nullptr;
    engine::Subscriptions subscriptions_;
};
