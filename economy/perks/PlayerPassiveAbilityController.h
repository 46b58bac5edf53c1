#pragma once

#include "economy/perks/Player_PassiveAbility_SO.h"
#include "engine/core/Subscriptions.h"

#include <memory>
#include <vector>

class Card_Player_SO;

// The run-time perks of one player: copies of its card's perk definitions, started one after the
// other as the card's stars reach the unlock steps while the player is seated.
class PlayerPassiveAbilityController {
public:
    explicit PlayerPassiveAbilityController(Card_Player_SO* player);
    ~PlayerPassiveAbilityController();
    PlayerPassiveAbilityController(const PlayerPassiveAbilityController&) = delete;
    PlayerPassiveAbilityController& operator=(const PlayerPassiveAbilityController&) = delete;

    std::vector<int> unlockStars;
    Card_Player_SO* player;
    bool isPlayerActive = false;

    // The controller alive for that card (its Player owns it), or none.
    static const PlayerPassiveAbilityController* Of(const Card_Player_SO& owner);

    const std::vector<std::unique_ptr<Player_PassiveAbility_Base_SO>>& PassiveAbilityInstances() const { return instances_; }

    void Init();
    void CreateInstances();
    void InitPassiveAbilities();
    void PlayerPlacedInSlot();
    // Starts copy i while the card's star level reaches unlockStars[i]; stops at the first locked one.
    void SetPassiveAbilities();
    void PlayerStarUpHandler(Card_Player_SO* card);
    void Tick(float deltaTime);
    void PlayerRemovedFromSlot();
    // The owner's court leaves the screen: the running copies drop what shot reports gave them.
    void CourtLeftScreen();
    void GetUnlockStars();

private:
    static inline std::vector<PlayerPassiveAbilityController*> live_; // every controller alive, for Of
    std::vector<std::unique_ptr<Player_PassiveAbility_Base_SO>> instances_;
    engine::Subscriptions subscriptions_;
};
