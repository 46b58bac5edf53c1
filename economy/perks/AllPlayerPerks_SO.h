#pragma once

#include "economy/perks/Player_PassiveAbility_SO.h"

#include <memory>
#include <vector>

namespace engine {
class DataReader;
}

// The player perk definitions, grouped by card; it owns them and fills each card's perk list
// (Card_Player_SO.passiveAbilities) in authored order, emptying those lists again when it goes.
class AllPlayerPerks_SO {
public:
    static constexpr const char* ResourceName = "AllPlayerPerks";
    static AllPlayerPerks_SO& Instance();

    AllPlayerPerks_SO() = default;
    ~AllPlayerPerks_SO();
    AllPlayerPerks_SO(const AllPlayerPerks_SO&) = delete;
    AllPlayerPerks_SO& operator=(const AllPlayerPerks_SO&) = delete;

    // {"playerPerks": [{"player": card id, "perks": [perk, ...]}]}; a card may be listed once.
    void Load(const engine::DataReader& data);

private:
    void Detach();
    std::vector<int> cardIds_;
    std::vector<std::unique_ptr<Player_PassiveAbility_Base_SO>> perks_;
};
