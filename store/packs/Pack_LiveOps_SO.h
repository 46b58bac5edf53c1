#pragma once

#include "store/packs/PackCardEntry.h"
#include "store/packs/Pack_SO_Base.h"

class Card_CashCurrency_SO;
class Card_GoldCurrency_SO;
class PlayersManager;
class ReferenceManager;
struct LiveOpsPack_RemoteConfigValues;

// A pack built at run time from a remote value: copies of one player plus a gold and a cash card.
class Pack_LiveOps_SO : public Pack_SO_Base {
public:
    std::vector<Card> cards; // empty until SetValuesFromRemote
    Card_CashCurrency_SO* cashCurrencyCard = nullptr;
    Card_GoldCurrency_SO* goldCurrencyCard = nullptr;

    // Fills the pack once. An unknown player or currency id leaves that part out, with a log line.
    void SetValuesFromRemote(const LiveOpsPack_RemoteConfigValues& values, PlayersManager& playersManager,
                             ReferenceManager& referenceManager);
    const std::vector<Card>& GetLiveOpsCards() const { return cards; }

    PackTypes packType() const override { return PackTypes::LiveOps_Pack; }
    std::string PackNameLocalizeKey() const override;
    std::string PackLocalizedName() const override;
    Rarity PackRarity() const override;
    // Every entry's card, then the cash card, then the gold card.
    std::vector<Card_Base_SO*> GetPossibleCards() const override;
    bool IsResourceAvailable() const override { return true; }
    // The entries' copies, then the gold card, then the cash card.
    std::vector<Card_Base_SO*> GetLoot() const override;
    std::vector<Card_Base_SO*> GetLootForAdAfterPackOpening() const override;
};
