/*
 * Turns remote values into a pack: SetValuesFromRemote looks up the currency cards and the player
 * and stores them, and the other methods read what it stored. Name and rarity follow the first
 * card entry, or the pack's own values while there is none. GetLootFromLiveOpsPack supplies the
 * loot, and GetLoot adds the currency cards to it.
 */
#include "store/packs/Pack_LiveOps_SO.h"

#include "core/bootstrap/ReferenceManager.h"
#include "core/data/AllCashCurrencyCards_SO.h"
#include "core/data/AllGoldCurrencyCards_SO.h"
#include "core/data/Card_CashCurrency_SO.h"
#include "core/data/Card_GoldCurrency_SO.h"
#include "core/data/Card_Player_SO.h"
#include "core/data/GameContstansHolder_SO.h"
#include "core/data/RemoteConfigValuesHolder_SO.h"
#include "core/text/StringParameter.h"
#include "core/text/VDebug.h"
#include "economy/players/Player.h"
#include "economy/players/PlayersManager.h"
#include "store/loot/FixedPackLoot.h"

#include <algorithm>

namespace {
// Null stands both for an empty list and for a first entry without a card, so callers need one
// check.
const Card_Player_SO* FirstCard(const std::vector<Card>& cards) { return cards.empty() ? nullptr : cards.front().card; }
} // namespace

void Pack_LiveOps_SO::SetValuesFromRemote(const LiveOpsPack_RemoteConfigValues& values, PlayersManager& playersManager,
                                          ReferenceManager& referenceManager) {
    // An unknown id leaves its part out (the catalogue or players manager has logged it): the pack
    // never holds an empty card.
    goldCurrencyCard = referenceManager.AllGoldCurrencyCards().GetCardGoldCurrencySOByID(values.goldCurrencyID);
    cashCurrencyCard = referenceManager.AllCashCurrencyCards().GetCardCashCurrencySOByID(values.cashCurrencyID);
    const Player* player = playersManager.GetPlayerById(values.playerId);
    // The currency cards are already set at this point, so a pack with an unknown player can still
    // give its gold and cash.
    if (!player) {
        VDebug::LogError("Live-ops pack " + name + ": unknown player id " + std::to_string(values.playerId) + ", its cards are left out", true);
        return;
    }
    Card_Player_SO& card = player->_Player();
    // Row 0 of the table, at the card's rarity, is the least number of copies the pack holds. If
    // it says 10, a remote count of 4 becomes 10 and a count of 25 stays 25.
    const int unlockCount = GameContstansHolder_SO::Instance().CardsNeededForNextStar()[0][static_cast<int>(card.rarity)];
    // Appends and does not clear, so a second call would add a further entry while name and rarity
    // stay with the first.
    cards.push_back(Card{&card, std::max(values.cardCount, unlockCount)});
}

std::string Pack_LiveOps_SO::PackNameLocalizeKey() const {
    const Card_Player_SO* first = FirstCard(cards);
    return first ? first->card_Name : packNameLocalizeKey;
}

std::string Pack_LiveOps_SO::PackLocalizedName() const {
    const Card_Player_SO* first = FirstCard(cards);
    const StringParameter parameters[] = {StringParameter("playerName", first ? first->card_Name : "")};
    return StringParameter::ReplaceByStringParameters(engine::Localization::Default().Translate("XX_PLAYER_PACK"), parameters);
}

Rarity Pack_LiveOps_SO::PackRarity() const {
    const Card_Player_SO* first = FirstCard(cards);
    return first ? first->rarity : packRarity;
}

std::vector<Card_Base_SO*> Pack_LiveOps_SO::GetPossibleCards() const {
    std::vector<Card_Base_SO*> result;
    for (const Card& entry : cards)
        if (entry.card) result.push_back(entry.card);
    if (cashCurrencyCard) result.push_back(cashCurrencyCard);
    if (goldCurrencyCard) result.push_back(goldCurrencyCard);
    return result;
}

std::vector<Card_Base_SO*> Pack_LiveOps_SO::GetLoot() const {
    std::vector<Card_Base_SO*> loot = GetLootFromLiveOpsPack().GetLoot(*this);
    // Gold comes before cash here, the reverse of GetPossibleCards, so the two lists cannot be
    // matched by position.
    if (goldCurrencyCard) loot.push_back(goldCurrencyCard);
    if (cashCurrencyCard) loot.push_back(cashCurrencyCard);
    return loot;
}

std::vector<Card_Base_SO*> Pack_LiveOps_SO::GetLootForAdAfterPackOpening() const {
    // Unlike GetLoot, this adds no currency cards to the helper's result.
    return GetLootFromLiveOpsPack().GetLootForAdAfterPackOpened(*this);
}
