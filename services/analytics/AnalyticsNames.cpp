#include "services/analytics/AnalyticsNames.h"

#include "core/data/GameContstansHolder_SO.h"

#include <array>

namespace analytics_names {

namespace {
constexpr std::array<std::string_view, 16> kRewardedTypeNames = {
    "Money_Booster", "DailyAdsPack",  "DoubleOfflineEarnings", "SkipBoosterCooldown",  "ReRollCourtPerk",
    "DoubleLevelUpEarnings", "SmallLevelUp", "Dunk", "OneAdTimeLimited_Cash", "OneAdTimeLimited_Gold",
    "DunkRefill", "DoubleXpPanel_Gold", "DoubleXpPanel_Cash", "NewCourtOffer", "BoosterWithAd", "FreeStyleRefill",
};
constexpr std::array<std::string_view, 4> kBoosterCategoryNames = {"NA", "Global", "Map", "Player"};

template <typename Enum, std::size_t N>
std::string_view NameIn(const std::array<std::string_view, N>& names, Enum value) {
    const auto index = static_cast<std::size_t>(value);
    return index < names.size() ? names[index] : std::string_view();
}
} // namespace

std::string_view RewardedTypeName(RewardedType type) { return NameIn(kRewardedTypeNames, type); }
std::string_view BoosterCategoryName(BoosterCategory category) { return NameIn(kBoosterCategoryNames, category); }
std::string_view RarityName(Rarity rarity) { return NameIn(datatables::kRarityNames, rarity); }

void AppendWithoutSpaces(EventName& out, std::string_view text) {
    std::size_t from = 0;
    for (std::size_t at = text.find(' '); at != std::string_view::npos; at = text.find(' ', from)) {
        out.Append(text.substr(from, at - from));
        from = at + 1;
    }
    out.Append(text.substr(from));
}

} // namespace analytics_names
