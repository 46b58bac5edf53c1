#pragma once

#include "core/data/GameEnums.h"

#include <span>
#include <vector>

namespace engine {
class IRandomSource;
}
class Card_Booster_SO;

// The booster the booster-for-an-ad offer shows: a rarity drawn by the active court's four rates
// (common, rare, epic, legendary, in percent), then a booster of that rarity at random.
namespace BoosterWithAdDraw {

// draw in [0, 100]: the first rarity whose running sum of rates reaches the draw; legendary past them.
Rarity RarityFor(std::span<const int> rates, float draw);

// None when the remote rates hold no four entries for the court or no booster has the drawn rarity;
// both are logged.
Card_Booster_SO* Choose(const std::vector<double>& boostersWithAdsRates, int courtIndex,
                        const std::vector<Card_Booster_SO*>& boosterCards, engine::IRandomSource& random);

// The watched ad's reward: one card of the booster, used at once, so the owned count ends where it was.
void GrantAndStart(Card_Booster_SO& booster);

} // namespace BoosterWithAdDraw
