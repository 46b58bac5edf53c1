/*
 * Turns the catalogue's data nodes into look-ups and packs, checking each entry as it is read and
 * reporting a problem on the node concerned. Look-ups come first, since packs refer to them by
 * name. ReadPack chooses the pack type from "kind", fills it through readers shared between the
 * kinds, checks the drop rates once all of them are known, and reads the common fields last. The
 * code relies on Fail not returning: what follows a check uses the value without testing it again.
 */
#include "store/packs/PackCatalogueReader.h"

#include "core/data/AllBoosterCards_SO.h"
#include "core/data/AllCashCurrencyCards_SO.h"
#include "core/data/AllGoldCurrencyCards_SO.h"
#include "core/data/AllPlayerCards_SO.h"
#include "core/data/Card_Booster_SO.h"
#include "core/data/GameContstansHolder_SO.h"
#include "core/data/GlobalVariablesHolder_SO.h"
#include "engine/assets/DataReader.h"
#include "store/packs/Pack_Currency_SO.h"
#include "store/packs/Pack_Featured_SO.h"
#include "store/packs/Pack_LevelUp_Featured_SO.h"
#include "store/packs/Pack_LevelUp_Guaranteed_SO.h"
#include "store/packs/Pack_Random_GuaranteedInX_SO.h"
#include "store/packs/RarityDropRate_LookUp_SO.h"

#include <array>
#include <cmath>
#include <set>

namespace {

// Absorbs float rounding when rates are summed: 60 and 39.995 pass as 100, 60 and 39.9 do not.
constexpr float kRateTolerance = 0.01f;

Rarity ReadRarity(const engine::DataReader& node) { return datatables::ReadEnum<Rarity>(node, datatables::kRarityNames); }

// Skips null entries and returns the first card with the id, or null. The caller turns null into
// an error, because only it knows the node to report.
template <typename T>
T* FindById(const std::vector<T*>& cards, int id) {
    for (T* card : cards)
        if (card && card->id == id) return card;
    return nullptr;
}

// "player:12" and the like.
Card_Base_SO* ReadCard(const engine::DataReader& node) {
    // For "player:12" the colon is at index 6, so the kind is "player" and the id is read from
    // "12".
    const std::string text = node.String();
    const auto colon = text.find(':');
    if (colon == std::string::npos) node.Fail("expected \"player:<id>\", \"booster:<id>\", \"cash:<id>\" or \"gold:<id>\"");
    const std::string kind = text.substr(0, colon);
    int id = 0;
    try {
        std::size_t used = 0;
        id = std::stoi(text.substr(colon + 1), &used);
        // stoi stops at the first character that is not part of the number, so "player:12x" would
        // pass as 12. Here 2 characters were used but 3 follow the colon, so it is refused. The
        // throw lands in the same catch as stoi's own errors for text without a number or one too
        // large for an int.
        if (used != text.size() - colon - 1) throw std::invalid_argument(text);
    } catch (const std::exception&) {
        node.Fail("the card id of \"" + text + "\" is not a whole number");
    }
    // The kind selects the catalogue to search, so an id has to be unique only within its own
    // kind.
    Card_Base_SO* card = nullptr;
    if (kind == "player") card = FindById(AllPlayerCards_SO::Instance().PlayerCards(), id);
    else if (kind == "booster") card = FindById(AllBoosterCards_SO::Instance().boosterCards, id);
    else if (kind == "cash") card = FindById(AllCashCurrencyCards_SO::Instance().cashCards, id);
    else if (kind == "gold") card = FindById(AllGoldCurrencyCards_SO::Instance().goldCards, id);
    else node.Fail("unknown card kind \"" + kind + "\" (expected player, booster, cash or gold)");
    if (!card) node.Fail("no " + kind + " card has id " + std::to_string(id));
    return card;
}

// Narrows ReadCard to one card class: an existing card of another class fails here. kindName
// serves only the error message.
template <typename T>
T* ReadCardOf(const engine::DataReader& node, std::string_view kindName) {
    auto* card = dynamic_cast<T*>(ReadCard(node));
    if (!card) node.Fail("expected a " + std::string(kindName) + " card");
    return card;
}

// An absent member gives null without an error; callers that need the card check for it against
// their own flags. A member that is present must still name a card of class T.
template <typename T>
T* ReadOptionalCard(const engine::DataReader& data, std::string_view member, std::string_view kindName) {
    return data.Has(member) ? ReadCardOf<T>(data[member], kindName) : nullptr;
}

// Keeps the entries in their listed order and accepts each rarity once. The sum is not checked
// here.
RarityFloatDictionary ReadRates(const engine::DataReader& list) {
    RarityFloatDictionary rates;
    for (std::size_t i = 0; i < list.Size(); ++i) {
        const auto entry = list.At(i);
        const Rarity rarity = ReadRarity(entry["rarity"]);
        if (rates.Contains(rarity)) entry["rarity"].Fail("the rarity is listed twice");
        rates.entries.emplace_back(rarity, entry["rate"].Float(0));
    }
    return rates;
}

// [{"rarity": "COMMON", "cards": ["player:1", ...]}, ...]: only cards of that kind and rarity.
RarityCardListDictionary ReadCardLists(const engine::DataReader& list, bool players) {
    RarityCardListDictionary lists;
    for (std::size_t i = 0; i < list.Size(); ++i) {
        const auto entry = list.At(i);
        const Rarity rarity = ReadRarity(entry["rarity"]);
        if (lists.Contains(rarity)) entry["rarity"].Fail("the rarity is listed twice");
        const auto cards = entry["cards"];
        // Guarantees that each rarity listed has at least one card to draw.
        if (cards.Size() == 0) cards.Fail("a card list needs at least one card");
        std::vector<Card_Base_SO*> read;
        for (std::size_t c = 0; c < cards.Size(); ++c) {
            const auto node = cards.At(c);
            Card_Base_SO* card = ReadCard(node);
            // The messages are in Turkish: the added card is not a player card, is not a
            // consumable, or has a rarity that does not fit the list.
            if (players && card->type() != CardType::PlayerCard) node.Fail("Eklediğin kart playercard Değil");
            if (!players && card->type() != CardType::ConsumableCard) node.Fail("Eklediğin kart Consumable Değil");
            if (card->rarity != rarity) node.Fail("Eklediğin kartım raritysi uygun Değil");
            read.push_back(card);
        }
        lists.entries.emplace_back(rarity, std::move(read));
    }
    return lists;
}

// Returns a pointer to a look-up owned by the given list, so whoever holds the pack must keep
// those look-ups alive too; AllPacks_SO stores both.
const RarityDropRate_LookUp_SO* FindLookUp(const engine::DataReader& node,
                                           const std::vector<std::unique_ptr<RarityDropRate_LookUp_SO>>& lookUps) {
    const std::string name = node.String();
    for (const auto& lookUp : lookUps)
        if (lookUp->name == name) return lookUp.get();
    node.Fail("no rarity look-up is named \"" + name + "\"");
}

// Rates of the kinds a pack contains, in roll order; they must add up to 100.
void CheckRatesAddUp(const engine::DataReader& data, std::initializer_list<std::pair<bool, float>> kinds) {
    float sum = 0;
    bool any = false;
    // Only contained kinds count. With player 70 and consumable 30 contained and a cash rate of 10
    // switched off, the sum is 100 and passes.
    for (const auto& [contained, rate] : kinds)
        if (contained) sum += rate, any = true;
    // Tracked apart from the sum, so a pack with no kinds gets its own message instead of one
    // about rates adding up to 0.
    if (!any) data.Fail("the pack contains no kind of card");
    if (std::fabs(sum - 100.0f) > kRateTolerance)
        data.Fail("the drop rates of the kinds the pack contains add up to " + std::to_string(sum) + ", not 100");
}

// Fills the part that store and level-up random packs share. It leaves the rate sum unchecked,
// because the currency and featured rates that belong to it are held elsewhere; the callers check
// it afterwards.
void ReadRandomContents(const engine::DataReader& data, RandomPackContents& pack,
                        const std::vector<std::unique_ptr<RarityDropRate_LookUp_SO>>& lookUps) {
    pack.minNumberOfCards = data["minNumberOfCards"].Int(1);
    pack.maxNumberOfCards = data["maxNumberOfCards"].Int(pack.minNumberOfCards);
    pack.containsPlayer = data.BoolOr("containsPlayer", false);
    pack.containsConsumable = data.BoolOr("containsConsumable", false);
    pack.rarityByLookUp = data.BoolOr("rarityByLookUp", false);
    pack.playerDropRate = data.FloatOr("playerDropRate", 0);
    pack.consumableDropRate = data.FloatOr("consumableDropRate", 0);
    if (pack.playerDropRate < 0) data["playerDropRate"].Fail("a rate cannot be negative");
    if (pack.consumableDropRate < 0) data["consumableDropRate"].Fail("a rate cannot be negative");
    // A look-up that is named gets resolved even when rarityByLookUp is off, so an unknown name
    // fails either way. The flag decides which source is compulsory: the look-up when it is on,
    // rarityDropRates when it is off.
    if (data.Has("rarityLookUp")) pack.rarityLookUp = FindLookUp(data["rarityLookUp"], lookUps);
    if (pack.rarityByLookUp && !pack.rarityLookUp) data.Fail("rarityByLookUp needs a rarityLookUp");
    if (data.Has("rarityDropRates")) pack.rarityDropRates = ReadRates(data["rarityDropRates"]);
    if (!pack.rarityByLookUp && pack.rarityDropRates.empty()) data.Fail("the pack needs rarityDropRates");
    if (data.Has("playerCards")) pack.playerCards = ReadCardLists(data["playerCards"], true);
    if (data.Has("consumableCards")) pack.consumableCards = ReadCardLists(data["consumableCards"], false);
    // A type roll that finds no winner answers a player card, so every drawing pack needs players.
    if ((pack.containsPlayer || pack.containsConsumable) && pack.playerCards.empty()) data.Fail("the pack needs playerCards");
    if (pack.containsConsumable && pack.consumableCards.empty()) data.Fail("the pack needs consumableCards");
}

// The name is compulsory, as packs are found by it. A missing packRarity becomes COMMON and a
// missing localisation key becomes empty text.
void ReadBase(const engine::DataReader& data, Pack_SO_Base& pack) {
    pack.name = data["name"].String();
    if (pack.name.empty()) data["name"].Fail("a pack needs a name");
    pack.packRarity = data.Has("packRarity") ? ReadRarity(data["packRarity"]) : Rarity::COMMON;
    pack.packNameLocalizeKey = data.StringOr("packNameLocalizeKey", "");
}

// Takes a pack the caller has already created, so the same reader also fills the featured and
// guaranteed subclasses. Ownership goes in and comes back as the base type, which is why callers
// set subclass fields beforehand.
std::unique_ptr<Pack_Random_SO> ReadRandom(const engine::DataReader& data, std::unique_ptr<Pack_Random_SO> pack,
                                           const std::vector<std::unique_ptr<RarityDropRate_LookUp_SO>>& lookUps) {
    ReadRandomContents(data, *pack, lookUps);
    pack->containsCash = data.BoolOr("containsCash", false);
    pack->containsHardCurrency = data.BoolOr("containsHardCurrency", false);
    pack->cashDropRate = data.FloatOr("cashDropRate", 0);
    pack->hardCurrencyDropRate = data.FloatOr("hardCurrencyDropRate", 0);
    pack->cashCard = ReadOptionalCard<Card_CashCurrency_SO>(data, "cashCard", "cash");
    pack->hardCurrencyCard = ReadOptionalCard<Card_GoldCurrency_SO>(data, "hardCurrencyCard", "gold");
    // Only a flag without its card is an error; a card given while its flag is off is kept and
    // accepted.
    if (pack->containsCash && !pack->cashCard) data.Fail("containsCash needs a cashCard");
    if (pack->containsHardCurrency && !pack->hardCurrencyCard) data.Fail("containsHardCurrency needs a hardCurrencyCard");
    return pack;
}

// A negative featuredRate means the pack has no featured card. A rate of 0 still counts as a
// contained kind. For a featured pack with player 60, consumable 30 and featured 10 the sum is
// 100.
void CheckRandomRates(const engine::DataReader& data, const Pack_Random_SO& pack, float featuredRate = -1) {
    CheckRatesAddUp(data, {{pack.containsPlayer, pack.playerDropRate},
                           {pack.containsConsumable, pack.consumableDropRate},
                           {pack.containsCash, pack.cashDropRate},
                           {pack.containsHardCurrency, pack.hardCurrencyDropRate},
                           {featuredRate >= 0, featuredRate}});
}

// Used by the currency, random and featured level-up packs, since the random one derives from the
// currency one. It also reads packLevel, which the guaranteed level-up pack has to read for
// itself.
void ReadLevelUpCurrency(const engine::DataReader& data, Pack_LevelUp_Currency_SO& pack) {
    pack.packLevel = data["packLevel"].Int(1);
    pack.giveBothCurrencyIfCurrency = data.BoolOr("giveBothCurrencyIfCurrency", false);
    pack.containsCashcurrency = data.BoolOr("containsCashcurrency", false);
    pack.containsGoldcurrency = data.BoolOr("containsGoldcurrency", false);
    pack.cashCurrency = ReadOptionalCard<Card_CashCurrency_SO>(data, "cashCurrency", "cash");
    pack.goldCurrency = ReadOptionalCard<Card_GoldCurrency_SO>(data, "goldCurrency", "gold");
    pack.cashcurrencyDropRate = data.FloatOr("cashcurrencyDropRate", 0);
    pack.goldcurrencyDropRate = data.FloatOr("goldcurrencyDropRate", 0);
    if (pack.containsCashcurrency && !pack.cashCurrency) data.Fail("containsCashcurrency needs a cashCurrency");
    if (pack.containsGoldcurrency && !pack.goldCurrency) data.Fail("containsGoldcurrency needs a goldCurrency");
}

// The counterpart of CheckRandomRates for level-up packs, whose currency flags and rates are
// separate fields. A negative featuredRate again means there is no featured card.
void CheckLevelUpRandomRates(const engine::DataReader& data, const Pack_LevelUp_Random_SO& pack, float featuredRate = -1) {
    CheckRatesAddUp(data, {{pack.containsPlayer, pack.playerDropRate},
                           {pack.containsConsumable, pack.consumableDropRate},
                           {pack.containsCashcurrency, pack.cashcurrencyDropRate},
                           {pack.containsGoldcurrency, pack.goldcurrencyDropRate},
                           {featuredRate >= 0, featuredRate}});
}

} // namespace

std::vector<std::unique_ptr<RarityDropRate_LookUp_SO>> PackCatalogueReader::ReadLookUps(const engine::DataReader& list) const {
    std::vector<std::unique_ptr<RarityDropRate_LookUp_SO>> lookUps;
    for (std::size_t i = 0; i < list.Size(); ++i) {
        const auto entry = list.At(i);
        auto lookUp = std::make_unique<RarityDropRate_LookUp_SO>();
        lookUp->name = entry["name"].String();
        // The look-up stores the address of the shared variable, not its value at load time, so it
        // can follow later changes.
        const auto control = entry["controlVariable"];
        // The shared integers a look-up may follow.
        if (control.String() == "level") lookUp->controlVariable = &GlobalVariablesHolder_SO::Instance().level;
        else control.Fail("unknown control variable \"" + control.String() + "\" (expected level)");
        const auto points = entry["dropRates"];
        if (points.Size() < 2) points.Fail("a look-up needs at least two points");
        for (std::size_t p = 0; p < points.Size(); ++p) {
            const auto point = points.At(p);
            RarityDropRateField field{point["atValue"].Int(), ReadRates(point["dropRate"])};
            if (p > 0) {
                // This reference points into the vector and is good only until the push_back
                // below, which may move the elements.
                const RarityDropRateField& previous = lookUp->dropRates.back();
                // Strictly increasing: points at 1, 5 and 5 fail on the third.
                if (field.atValue <= previous.atValue) point["atValue"].Fail("the points must have increasing atValue");
                // Equal counts plus every rarity found in the previous point prove the sets equal,
                // because ReadRates has already refused duplicates. COMMON and RARE followed by
                // COMMON and EPIC have equal counts but fail on EPIC; a different order is
                // accepted. Comparing neighbours is enough to make all points agree.
                bool same = field.dropRate.entries.size() == previous.dropRate.entries.size();
                for (const auto& [rarity, rate] : field.dropRate) same = same && previous.dropRate.Contains(rarity);
                if (!same) point["dropRate"].Fail("every point must list the same rarities");
            }
            lookUp->dropRates.push_back(std::move(field));
        }
        // Done before the new look-up joins the list, so it is not compared with itself. Names
        // must be unique because FindLookUp returns the first match.
        for (const auto& other : lookUps)
            if (other->name == lookUp->name) entry["name"].Fail("the look-up name is used twice");
        lookUps.push_back(std::move(lookUp));
    }
    return lookUps;
}

std::unique_ptr<Pack_SO_Base> PackCatalogueReader::ReadPack(const engine::DataReader& data,
                                                            const std::vector<std::unique_ptr<RarityDropRate_LookUp_SO>>& lookUps) const {
    const auto kindNode = data["kind"];
    const std::string kind = kindNode.String();
    // Each known kind sets this and an unknown one fails, so ReadBase below has a pack to fill.
    std::unique_ptr<Pack_SO_Base> result;
    if (kind == "Currency") {
        auto pack = std::make_unique<Pack_Currency_SO>();
        // Asks for the currency base class, so either a cash or a gold card will do.
        pack->currencySO = ReadCardOf<Card_Currency_SO>(data["currencyCard"], "cash or gold");
        result = std::move(pack);
    } else if (kind == "Random") {
        auto pack = ReadRandom(data, std::make_unique<Pack_Random_SO>(), lookUps);
        CheckRandomRates(data, *pack);
        result = std::move(pack);
    } else if (kind == "Featured") {
        auto featured = std::make_unique<Pack_Featured_SO>();
        featured->featuredDropRate = data["featuredDropRate"].Float(0);
        // Read without a kind restriction: the featured card may be a player, booster, cash or
        // gold card.
        featured->featuredCard = ReadCard(data["featuredCard"]);
        // ReadRandom takes ownership and returns the base type, so this pointer keeps the featured
        // rate within reach for the check. The object itself stays the same, and the returned
        // pointer keeps it alive.
        auto* raw = featured.get();
        auto pack = ReadRandom(data, std::move(featured), lookUps);
        CheckRandomRates(data, *pack, raw->featuredDropRate);
        result = std::move(pack);
    } else if (kind == "GuaranteedInX") {
        auto guaranteed = std::make_unique<Pack_Random_GuaranteedInX_SO>();
        guaranteed->Id = data["Id"].Int();
        guaranteed->guaranteeAtEach = data["guaranteeAtEach"].Int(1);
        auto pack = ReadRandom(data, std::move(guaranteed), lookUps);
        CheckRandomRates(data, *pack);
        result = std::move(pack);
    } else if (kind == "LevelUpCurrency") {
        auto pack = std::make_unique<Pack_LevelUp_Currency_SO>();
        ReadLevelUpCurrency(data, *pack);
        // These two rates alone must make up 100, for example cash 80 and gold 20.
        // giveBothCurrencyIfCurrency does not alter the check.
        CheckRatesAddUp(data, {{pack->containsCashcurrency, pack->cashcurrencyDropRate}, {pack->containsGoldcurrency, pack->goldcurrencyDropRate}});
        result = std::move(pack);
    } else if (kind == "LevelUpRandom" || kind == "LevelUpFeatured") {
        std::unique_ptr<Pack_LevelUp_Random_SO> pack;
        // Stays negative for a plain LevelUpRandom pack, which leaves the featured rate out of the
        // sum.
        float featuredRate = -1;
        if (kind == "LevelUpFeatured") {
            auto featured = std::make_unique<Pack_LevelUp_Featured_SO>();
            featured->featuredDropRate = featuredRate = data["featuredDropRate"].Float(0);
            featured->featuredCard = ReadCard(data["featuredCard"]);
            pack = std::move(featured);
        } else {
            pack = std::make_unique<Pack_LevelUp_Random_SO>();
        }
        ReadLevelUpCurrency(data, *pack);
        ReadRandomContents(data, *pack, lookUps);
        // Has to follow both readers: the currency rates come from the first and the player and
        // consumable rates from the second.
        CheckLevelUpRandomRates(data, *pack, featuredRate);
        result = std::move(pack);
    } else if (kind == "LevelUpGuaranteed") {
        // Holds a fixed list of cards with counts and no drop rates, so there is no sum to check.
        // Cards of any kind are accepted, and the same card may be listed more than once.
        auto pack = std::make_unique<Pack_LevelUp_Guaranteed_SO>();
        pack->packLevel = data["packLevel"].Int(1);
        const auto cards = data["cards"];
        if (cards.Size() == 0) cards.Fail("a guaranteed pack needs at least one card");
        for (std::size_t i = 0; i < cards.Size(); ++i)
            pack->cards.push_back(CardSoCountPair{ReadCard(cards.At(i)["card"]), cards.At(i)["count"].Int(1)});
        result = std::move(pack);
    } else {
        kindNode.Fail("unknown pack kind \"" + kind +
                      "\" (expected Currency, Random, Featured, GuaranteedInX, LevelUpCurrency, LevelUpRandom, LevelUpFeatured or "
                      "LevelUpGuaranteed)");
    }
    // The common fields come last, so a fault in a pack's contents is reported before a missing
    // name.
    ReadBase(data, *result);
    return result;
}
