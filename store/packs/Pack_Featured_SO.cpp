/*
 * Lets the featured card, when there is one, supply the pack's name key and rarity, with the
 * pack's own values as the fallback. The draw itself is left to GetLootFromFeaturedPack, which
 * receives the whole pack.
 */
#include "store/packs/Pack_Featured_SO.h"

#include "core/data/Card_Base_SO.h"
#include "core/text/StringParameter.h"
#include "store/loot/GetLootFromFeaturedPack.h"

std::string Pack_Featured_SO::PackNameLocalizeKey() const { return featuredCard ? featuredCard->card_Name : packNameLocalizeKey; }

std::string Pack_Featured_SO::PackLocalizedName() const {
    // Without a featured card the text is still built, with an empty player name.
    const StringParameter parameters[] = {StringParameter("playerName", featuredCard ? featuredCard->card_Name : "")};
    return StringParameter::ReplaceByStringParameters(engine::Localization::Default().Translate("XX_PLAYER_PACK"), parameters);
}

Rarity Pack_Featured_SO::PackRarity() const { return featuredCard ? featuredCard->rarity : packRarity; }

std::vector<Card_Base_SO*> Pack_Featured_SO::GetPossibleCards() const {
    std::vector<Card_Base_SO*> cards = Pack_Random_SO::GetPossibleCards();
    // Goes last, after the random pack's cards, and whatever featuredDropRate is, so a rate of 0
    // still lists it.
    if (featuredCard) cards.push_back(featuredCard);
    return cards;
}

std::vector<Card_Base_SO*> Pack_Featured_SO::GetLoot() const { return GetLootFromFeaturedPack().GetLoot(*this); }

std::vector<Card_Base_SO*> Pack_Featured_SO::GetLootForAdAfterPackOpening() const {
    return GetLootFromFeaturedPack().GetLootForAdAfterPackOpened(*this);
}
