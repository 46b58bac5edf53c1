/*
 * Builds a pack around one randomly picked player card of a given rarity. SetValues has to run
 * first, as it adds the entry that the name, rarity and possible cards are read from. Before that,
 * or when it finds no card, the name key and rarity fall back to the pack's own values. The loot
 * comes from GetLootFromNewCourtOfferRandomGuaranteed.
 */
#include "store/packs/Pack_NewCourtOffer_Random_Guaranteed_SO.h"

#include "core/bootstrap/ReferenceManager.h"
#include "core/data/AllPlayerCards_SO.h"
#include "core/data/GameContstansHolder_SO.h"
#include "core/text/StringParameter.h"
#include "core/text/VDebug.h"
#include "engine/platform/Random.h"
#include "store/loot/FixedPackLoot.h"

void Pack_NewCourtOffer_Random_Guaranteed_SO::SetValues(ReferenceManager& referenceManager, Rarity rarity) {
    // Locked cards go into both lists, so ofRarity is the full choice when nothing is locked.
    std::vector<Card_Player_SO*> locked, ofRarity;
    for (Card_Player_SO* card : referenceManager.AllPlayerCards().PlayerCards()) {
        if (!card || card->rarity != rarity) continue;
        ofRarity.push_back(card);
        if (card->lockStatus == LockStatus::LOCKED) locked.push_back(card);
    }
    // With four cards of the rarity and one locked, that one is certain to be picked; with none
    // locked, the draw is among all four.
    const auto& candidates = locked.empty() ? ofRarity : locked;
    if (candidates.empty()) {
        VDebug::LogError("New-court offer pack: no player card of rarity " + std::to_string(static_cast<int>(rarity)), true);
        return;
    }
    Card_Player_SO* player = candidates[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
    // The number of copies is row 0 of the table at the card's rarity. The entry is appended, so
    // SetValues is meant to run once per pack.
    cards.push_back(Card{player, GameContstansHolder_SO::Instance().CardsNeededForNextStar()[0][static_cast<int>(player->rarity)]});
}

std::string Pack_NewCourtOffer_Random_Guaranteed_SO::PackNameLocalizeKey() const {
    // The empty test must come first, because front() on an empty vector is undefined.
    return cards.empty() || !cards.front().card ? packNameLocalizeKey : cards.front().card->card_Name;
}

std::string Pack_NewCourtOffer_Random_Guaranteed_SO::PackLocalizedName() const {
    const StringParameter parameters[] = {StringParameter("playerName", cards.empty() || !cards.front().card ? "" : cards.front().card->card_Name)};
    return StringParameter::ReplaceByStringParameters(engine::Localization::Default().Translate("XX_PLAYER_PACK"), parameters);
}

Rarity Pack_NewCourtOffer_Random_Guaranteed_SO::PackRarity() const {
    return cards.empty() || !cards.front().card ? packRarity : cards.front().card->rarity;
}

std::vector<Card_Base_SO*> Pack_NewCourtOffer_Random_Guaranteed_SO::GetPossibleCards() const {
    std::vector<Card_Base_SO*> result;
    // Each entry adds its card once, whatever its number of copies.
    for (const Card& entry : cards)
        if (entry.card) result.push_back(entry.card);
    return result;
}

std::vector<Card_Base_SO*> Pack_NewCourtOffer_Random_Guaranteed_SO::GetLoot() const {
    return GetLootFromNewCourtOfferRandomGuaranteed().GetLoot(*this);
}

std::vector<Card_Base_SO*> Pack_NewCourtOffer_Random_Guaranteed_SO::GetLootForAdAfterPackOpening() const {
    return GetLootFromNewCourtOfferRandomGuaranteed().GetLootForAdAfterPackOpened(*this);
}
