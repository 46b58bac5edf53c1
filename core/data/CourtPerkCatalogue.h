#pragma once

#include "engine/core/Seam.h"

class Map_PassiveAbilityBase_SO;
class NoCourtPerkCatalogue;

// How the saved courts name their perks: by id. The court perk definitions belong to the economy,
// which installs its catalogue here as the game scene is built; until then no perk is known.
class CourtPerkCatalogue : public engine::Seam<CourtPerkCatalogue, NoCourtPerkCatalogue> {
public:
    virtual ~CourtPerkCatalogue() = default;
    virtual int IdOf(const Map_PassiveAbilityBase_SO& perk) const = 0;
    // None for an id no court perk has.
    virtual Map_PassiveAbilityBase_SO* PerkById(int id) const = 0;
};

class NoCourtPerkCatalogue final : public CourtPerkCatalogue {
public:
    int IdOf(const Map_PassiveAbilityBase_SO&) const override { return -1; }
    Map_PassiveAbilityBase_SO* PerkById(int) const override { return nullptr; }
};
