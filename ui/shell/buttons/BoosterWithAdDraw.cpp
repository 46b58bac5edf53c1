/*
 * Picks the booster for an ad offer and later hands it over. Choose cuts the court's four rates
 * out of one flat list, lets RarityFor turn a random draw into a rarity, then picks evenly among
 * the cards of that rarity.
 */
#include "ui/shell/buttons/BoosterWithAdDraw.h"

#include "core/data/Card_Booster_SO.h"
#include "core/text/VDebug.h"
#include "engine/platform/Random.h"

#include <array>
#include <string>

namespace {
constexpr int kRarities = 4;
}

// With rates 60, 25, 10, 5 and a draw of 70, 70 - 60 leaves 10, then 10 - 25 is below zero, so
// index 1 is returned. The last rate is never read.
Rarity BoosterWithAdDraw::RarityFor(std::span<const int> rates, float draw) {
    float x = draw;
    for (int i = 0; i < kRarities - 1 && i < static_cast<int>(rates.size()); ++i) {
        x -= static_cast<float>(rates[static_cast<std::size_t>(i)]);
        if (x <= 0) return static_cast<Rarity>(i);
    }
    return Rarity::LEGENDARY;
}

Card_Booster_SO* BoosterWithAdDraw::Choose(const std::vector<double>& allRates, int courtIndex,
                                           const std::vector<Card_Booster_SO*>& boosterCards,
                                           engine::IRandomSource& random) {
    // Court 2 starts at entry 8 and needs at least 12 entries in the list.
    const std::size_t first = static_cast<std::size_t>(courtIndex) * kRarities;
    if (courtIndex < 0 || first + kRarities > allRates.size()) {
        VDebug::LogError("BoosterWithAd - no booster rates for court " + std::to_string(courtIndex));
        return nullptr;
    }
    std::array<int, kRarities> rates{};
    // Fractions are cut off, 12.7 to 12; what the first three lose falls to legendary.
    for (std::size_t i = 0; i < rates.size(); ++i) rates[i] = static_cast<int>(allRates[first + i]);
    const Rarity rarity = RarityFor(rates, random.Range(0.0f, 100.0f));
    std::vector<Card_Booster_SO*> ofRarity;
    for (Card_Booster_SO* card : boosterCards)
        if (card && card->rarity == rarity) ofRarity.push_back(card);
    if (ofRarity.empty()) {
        VDebug::LogError("BoosterWithAd - no booster of rarity " + std::to_string(static_cast<int>(rarity)));
        return nullptr;
    }
    return ofRarity[static_cast<std::size_t>(random.Range(0, static_cast<int>(ofRarity.size())))];
}

void BoosterWithAdDraw::GrantAndStart(Card_Booster_SO& booster) {
    // The card is added first because using the booster takes one.
    booster.CardCount().SetValue(booster.CardCount().Value() + 1);
    booster.UseBooster();
}
