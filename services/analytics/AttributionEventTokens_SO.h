#pragma once

#include "core/analytics/ButtonClickType.h"

#include <array>
#include <string>
#include <string_view>

namespace engine {
class DataReader;
}

// The attribution service's event tokens: six lower-case letters or digits each, issued with the
// game's account and authored in "_Attribution Event Tokens": one per attribution event, and one
// per button-click kind except UpgradeAllStats, which reports nothing to attribution.
//   {"firstLaunch": "...", "tutorialStart": "...", "tutorialEnd": "...", "tutorialStep": "...",
//    "rewardedAd": "...", "doubleLevelUpEarningsAd": "...", "doubleOfflineEarningsAd": "...",
//    "buttonClicks": {"CourtOverview": "...", ...}}
class AttributionEventTokens_SO {
public:
    static constexpr const char* ResourceName = "_Attribution Event Tokens";
    static AttributionEventTokens_SO& Instance();

    // Every token must be there and well formed, and no button kind may be named twice or be
    // unknown; errors are engine::AssetError naming the field.
    void Load(const engine::DataReader& data);

    std::string firstLaunch;
    std::string tutorialStart;
    std::string tutorialEnd;
    std::string tutorialStep;
    std::string rewardedAd;
    std::string doubleLevelUpEarningsAd;
    std::string doubleOfflineEarningsAd;

    // The token of a button kind; "" for UpgradeAllStats and values outside the enumeration.
    std::string_view ButtonClick(ButtonClickType type) const;

private:
    std::array<std::string, kButtonClickTypeCount> buttonClicks_;
};
