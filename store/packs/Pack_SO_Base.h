#pragma once

#include "core/data/GameEnums.h"
#include "store/packs/PackEnums.h"

#include <functional>
#include <string>
#include <vector>

class Card_Base_SO;

// A card pack: what it can hold and with which rates. Every kind hands the drawing of its loot to
// a loot strategy of its own; every pack is also a place where cards can be obtained.
class Pack_SO_Base : public ICardResource {
public:
    std::string name; // the pack's asset name (unique in the catalogue)
    Rarity packRarity = Rarity::COMMON;
    std::string packNameLocalizeKey;

    // The stored kind; every kind but the currency pack answers with its own constant.
    virtual PackTypes packType() const { return PackTypes::Random_Pack; }
    virtual std::string PackNameLocalizeKey() const { return packNameLocalizeKey; }
    virtual std::string PackLocalizedName() const;
    // Kinds that are no card source leave these two unimplemented: std::logic_error.
    std::vector<Card_Base_SO*> GetPossibleCards() const override;
    std::function<void()> GetResourceAction() const override { return {}; }
    std::string GetResourceName() const override { return name; }
    std::string GetResourceInfo() const override { return {}; }
    bool IsResourceAvailable() const override;
    // A new list, one entry per copy (a card may repeat); never holds a null card.
    virtual std::vector<Card_Base_SO*> GetLoot() const = 0;
    // One card of the possible cards, for a further pack offered for an ad; grants nothing.
    virtual std::vector<Card_Base_SO*> GetLootForAdAfterPackOpening() const = 0;
    ResourceLocationType GetLocationType() const override { return ResourceLocationType::Standart; }
    virtual Rarity PackRarity() const { return packRarity; }
    // Scales the random kinds' card counts; the others ignore it.
    virtual void SetCardCountMultiplier(float multiplier) { (void)multiplier; }

    // The authoring tool shows the name key only for the kinds that name themselves.
    bool ShouldShowPackNameLocalizeKey() const {
        return packType() == PackTypes::Featured_Pack || packType() == PackTypes::Random_GuaranteedInX_Pack;
    }

private:
};
