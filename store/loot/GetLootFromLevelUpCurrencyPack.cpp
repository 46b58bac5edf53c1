/*
 * Draws a milestone pack that gives cash, gold or both, by rolling one kind and then adding the
 * cards that are set.
 */
#include "store/loot/GetLootFromLevelUpCurrencyPack.h"

#include "core/data/Card_CashCurrency_SO.h"
#include "core/data/Card_GoldCurrency_SO.h"
#include "core/text/VDebug.h"
#include "engine/platform/Random.h"
#include "store/packs/Pack_LevelUp_Currency_SO.h"

std::vector<Card_Base_SO*> GetLootFromLevelUpCurrencyPack::GetLoot(const Pack_SO_Base& basePack) const {
    // A pack of another kind gives an empty list.
    const auto* pack = dynamic_cast<const Pack_LevelUp_Currency_SO*>(&basePack);
    if (!pack) return {};
    std::vector<Card_Base_SO*> loot;
    const auto add = [&loot](Card_Base_SO* card) {
        if (card) loot.push_back(card);
    };
    if (GetDropType(*pack) == CardType::CashCard) {
        add(pack->cashCurrency);
        if (pack->giveBothCurrencyIfCurrency && pack->containsGoldcurrency) add(pack->goldCurrency);
    } else {
        add(pack->goldCurrency);
        if (pack->giveBothCurrencyIfCurrency && pack->containsCashcurrency) add(pack->cashCurrency);
    }
    return loot;
}

CardType GetLootFromLevelUpCurrencyPack::GetDropType(const Pack_LevelUp_Currency_SO& pack) {
    float x = engine::Random::Range(0.0f, 100.0f);
    if (pack.containsCashcurrency) {
        // Taking the cash rate off x lets the gold test continue where cash ended. With rates 70
        // and 30, x = 65 falls to -5 and gives cash; x = 85 falls to 15, then 15 - 30 is below 0
        // and gives gold.
        x -= pack.cashcurrencyDropRate;
        if (x <= 0) return CardType::CashCard;
    }
    if (pack.containsGoldcurrency && x - pack.goldcurrencyDropRate <= 0) return CardType::GoldCard;
    VDebug::LogError("Paketin drop oranlarında bir hata var .!!!", true);
    return CardType::CashCard;
}
