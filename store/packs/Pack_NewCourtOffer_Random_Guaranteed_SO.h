#pragma once

#include "store/packs/PackCardEntry.h"
#include "store/packs/Pack_SO_Base.h"

class ReferenceManager;

// The pack of the new-court offer: the unlock copies of one player of a rarity, built at run time.
class Pack_NewCourtOffer_Random_Guaranteed_SO : public Pack_SO_Base {
public:
    std::vector<Card> cards; // empty until SetValues

    // Picks a locked player of the rarity (any player of it when none is locked); with no player of
    // that rarity at all the pack stays empty, with an error line.
    void SetValues(ReferenceManager& referenceManager, Rarity rarity);
    const std::vector<Card>& GetLiveOpsCards() const { return cards; }

    PackTypes packType() const override { return PackTypes::LiveOps_Pack; }
    std::string PackNameLocalizeKey() const override;
    std::string PackLocalizedName() const override;
    Rarity PackRarity() const override;
    std::vector<Card_Base_SO*> GetPossibleCards() const override;
    bool IsResourceAvailable() const override { return true; }
    std::vector<Card_Base_SO*> GetLoot() const override;
    std::vector<Card_Base_SO*> GetLootForAdAfterPackOpening() const override;
};
