#pragma once

#include "core/data/GameEnums.h"
#include "core/events/HubArguments.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Toggle.h"

#include <array>
#include <functional>

class Card_Player_SO;
class PlayerStatHolder;
class ReferenceManager;

// The four stat rows of a player screen, indexed by StatType: their start with a player, the
// upgrade count of the chosen multiplier, and the routing of an upgrade's effects to the row of
// the stat that advanced.
class PlayerUpgradeStatsController : public engine::Component {
public:
    std::array<engine::Handle<PlayerStatHolder>, 4> playerStatHolders;
    bool isOpenedFromInventoryPanel = false;

    // Rounds one press runs for a multiplier: X1 1, X10 10, XMAX 250; another value keeps current.
    static int UpgradeCountOf(PlayerUpgradeMultiplier multiplier, int current);
    // chosen hears the multiplier of each of the three toggles that turns on.
    static void ListenToMultiplierToggles(const engine::Handle<engine::Toggle>& x1, const engine::Handle<engine::Toggle>& x10,
                                          const engine::Handle<engine::Toggle>& xMax,
                                          const std::function<void(PlayerUpgradeMultiplier)>& chosen);

    void InitAwake(ReferenceManager& referenceManager, bool openedFromInventoryPanel);
    void InitStart(Card_Player_SO& player);
    void UpdatePlayerUpgradeMultiplier(PlayerUpgradeMultiplier multiplier);
    void UpdateValues();
    void PlayParticle(StatType stat);
    void ShowLevelUpEffect(StatType stat);
    void InitOnDisable();
    void Tick(float deltaTime);

    Card_Player_SO* player() const { return player_; }

private:
    PlayerStatHolder* RowOf(StatType stat) const;

    ReferenceManager* referenceManager_ = nullptr;
    Card_Player_SO* player_ = nullptr;
};
