#pragma once

#include <memory>
#include <vector>

namespace engine {
class DataReader;
}
class Map_PassiveAbilityBase_SO;

// Something that draws a replacement; the catalogue AllRerollers_SO holds them by id.
class Reroller_SO {
public:
    virtual ~Reroller_SO() = default;
    int id = 0;
    int Id() const { return id; }
    virtual void Load(const engine::DataReader& data);
};

// Draws a court perk from allPerks, avoiding exclusivePerks.
class CourtPerkReroller_SO : public Reroller_SO {
public:
    std::vector<Map_PassiveAbilityBase_SO*> allPerks;
    std::vector<Map_PassiveAbilityBase_SO*> exclusivePerks;

    void SetToDefault() { exclusivePerks.clear(); }
    void SetExclusivePerks(std::vector<Map_PassiveAbilityBase_SO*> perks) { exclusivePerks = std::move(perks); }
    // allPerks without the first perk of the same id as each exclusive perk.
    std::vector<Map_PassiveAbilityBase_SO*> GetPerksForReroll() const;
    // A uniform draw from GetPerksForReroll (engine::Random); none when no candidate is left.
    Map_PassiveAbilityBase_SO* GetNewPerk() const;

    // id and allPerks (court perk ids).
    void Load(const engine::DataReader& data) override;
};

// The rerollers, in authored order; the court perk reroller has id 0.
class AllRerollers_SO {
public:
    static constexpr const char* ResourceName = "AllRerollers";
    static AllRerollers_SO& Instance();

    std::vector<Reroller_SO*> rerollers;

    // {"rerollers": [{"kind": "CourtPerk", "id", ...}]}; ids must be unique.
    void Load(const engine::DataReader& data);

private:
    std::vector<std::unique_ptr<Reroller_SO>> owned_;
};
