#pragma once

#include "economy/perks/Map_PassiveAbility_SO.h"
#include "engine/core/Subscriptions.h"

#include <memory>
#include <vector>

class CourtPerkReroller_SO;
class Map_SO;

// The run-time perks of one court: copies of the court's perks, started one after the other as the
// court's level reaches the unlock steps, and rerolls of one perk for a random other one.
class MapPassiveAbilityController {
public:
    explicit MapPassiveAbilityController(Map_SO* mapSO);
    ~MapPassiveAbilityController();
    MapPassiveAbilityController(const MapPassiveAbilityController&) = delete;
    MapPassiveAbilityController& operator=(const MapPassiveAbilityController&) = delete;

    std::vector<int> passiveAbilityUnlockCourtLevels;
    Map_SO* mapSO;
    CourtPerkReroller_SO* reroller = nullptr;
    Map_PassiveAbilityBase_SO* previousMapPassiveAbility = nullptr; // the last draw, for this controller's lifetime

    // The controller alive for that court, or none (the game creates none yet).
    static const MapPassiveAbilityController* Of(const Map_SO& owner);

    const std::vector<std::unique_ptr<Map_PassiveAbilityBase_SO>>& PassiveAbilityInstances() const { return instances_; }

    void Init();
    void CreatePassiveAbilityInstances();
    std::unique_ptr<Map_PassiveAbilityBase_SO> CreatePassiveAbilityInstance(const Map_PassiveAbilityBase_SO& perk) const;
    // Starts copy i while the court's level reaches its unlock step; a locked court starts none.
    void SetPassiveAbilities(bool isLevelUp);
    void GetMapPassiveReroller();
    void GetUnlockLevels();
    int GetCourtLevel() const;

    void MapUnlockedHandler(int mapId);
    void CourtLevelUpHandler(Map_SO* map, int courtLevel);
    void RerollMapPassiveAbilityHandler(int mapId, int mapPassiveAbilityId);
    // Replaces the court's perk of that id by a draw over the court perks that are neither on the
    // court nor the previous draw. Nothing changes when no candidate is left or the id is not the court's.
    void Reroll(int mapPassiveAbilityId);

private:
    static inline std::vector<MapPassiveAbilityController*> live_; // every controller alive, for Of
    std::vector<std::unique_ptr<Map_PassiveAbilityBase_SO>> instances_;
    int _oldCourtLevel = 0;
    engine::Subscriptions subscriptions_;
};
