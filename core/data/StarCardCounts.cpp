#include "core/data/StarCardCounts.h"

#include "core/data/GameContstansHolder_SO.h"

#include <algorithm>

namespace cardcounts {
namespace {

int Row(Rarity rarity, int star) {
    const auto& table = GameContstansHolder_SO::Instance().CardsNeededForNextStar();
    const int row = std::clamp(star, 0, kStarRowCount - 1);
    return table[static_cast<std::size_t>(row)][static_cast<std::size_t>(rarity)];
}

// None at star 0, else the row before it.
int CardsBeforeStar(Rarity rarity, int star) { return star <= 0 ? 0 : Row(rarity, star - 1); }

} // namespace

int GetRelativeCardCountFromTotalCardCount(Rarity rarity, int star, int total) { return total - CardsBeforeStar(rarity, star); }

int GetTotalCardCountFromRelativeCardCount(Rarity rarity, int star, int relative) { return relative + CardsBeforeStar(rarity, star); }

int GetRelativeRequiredCardCountAtStar(Rarity rarity, int star) {
    const int before = CardsBeforeStar(rarity, star);
    const int relative = Row(rarity, star) - before;
    return relative > 0 ? relative : before;
}

} // namespace cardcounts
