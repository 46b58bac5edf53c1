#pragma once

#include "economy/perks/Map_PassiveAbility_SO.h"

#include <memory>
#include <vector>

namespace engine {
class DataReader;
}

// Every court perk definition, in authored order; it owns them. Saved courts name their perks by
// these ids.
class AllMapPerks_SO {
public:
    static constexpr const char* ResourceName = "AllMapPerks";
    static AllMapPerks_SO& Instance();
    // From now on the saved courts name their perks through the loaded catalogue (see
    // CourtPerkCatalogue); the game does this as its scene is built.
    static void ServeSavedCourts();

    std::vector<Map_PassiveAbilityBase_SO*> mapPerks;
    const std::vector<Map_PassiveAbilityBase_SO*>& MapPerks() const { return mapPerks; }
    // None for an unknown id.
    Map_PassiveAbilityBase_SO* GetPerkById(int id) const;

    // {"mapPerks": [perk, ...]}; ids must be unique.
    void Load(const engine::DataReader& data);

private:
    std::vector<std::unique_ptr<Map_PassiveAbilityBase_SO>> perks_;
};

// A court perk link authored as an id; an unknown id fails naming the field.
Map_PassiveAbilityBase_SO* ReadMapPerkLink(const engine::DataReader& node);
