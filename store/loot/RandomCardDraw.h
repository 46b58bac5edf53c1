#pragma once

#include "core/data/CardEnums.h"
#include "store/packs/RarityDictionary.h"

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

class RandomPackContents;

// The draw steps every random pack kind shares. Randomness comes from engine::Random, the game's
// uniform source (tests put a scripted or seeded one in): float ranges include both ends, integer
// ranges exclude the upper end.
namespace RandomCardDraw {

inline constexpr std::string_view NoKindWonLog = "----Buraya girmemeli bir hata var!!!! Paket drop oranlari 100 olmayabilir";

// One kind a type roll may give and its share in percent; kinds the pack does not contain are left out.
struct KindRate {
    CardType type;
    float rate;
};

// The kinds of one type roll, in roll order (at most five).
class KindRates {
public:
    // Adds the kind only when the pack contains it.
    KindRates& Add(bool contained, CardType type, float rate) {
        if (contained && count_ < kinds_.size()) kinds_[count_++] = KindRate{type, rate};
        return *this;
    }
    const KindRate* begin() const { return kinds_.data(); }
    const KindRate* end() const { return kinds_.data() + count_; }

private:
    std::array<KindRate, 5> kinds_{};
    std::size_t count_ = 0;
};

// x in [0, 100]; each kind's rate is taken off in order and the first to reach x <= 0 wins; none
// wins (rates adding to less than 100): a log line and PlayerCard.
CardType RollKind(const KindRates& kinds);
// r in [1, total]; the first rarity whose running sum reaches r wins, else COMMON.
Rarity RandomizeRarity(const RarityFloatDictionary& rates);
// The list of that rarity in the player (or booster) lists; a rarity without cards falls to the
// next one (COMMON, RARE, EPIC, LEGENDARY, then COMMON again), at most once round. Null when no
// rarity has cards.
const std::vector<Card_Base_SO*>* GetCardListByRarity(const RandomPackContents& pack, bool isPlayer, Rarity rarity);
// list[r], r in [0, count); null for an empty list.
Card_Base_SO* RandomizeCard(const std::vector<Card_Base_SO*>& list);
// A player or booster card of a rolled rarity; null, with an error line, when the pack has none.
Card_Base_SO* DrawCardOfKind(const RandomPackContents& pack, bool isPlayer);

} // namespace RandomCardDraw
