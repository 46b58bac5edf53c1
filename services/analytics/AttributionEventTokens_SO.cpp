#include "services/analytics/AttributionEventTokens_SO.h"

#include "core/data/DataAsset.h"
#include "engine/assets/DataReader.h"

namespace {

std::string Token(const engine::DataReader& field) {
    std::string token = field.String();
    const bool wellFormed = token.size() == 6 && token.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789") == std::string::npos;
    if (!wellFormed) field.Fail("expected six lower-case letters or digits");
    return token;
}

} // namespace

AttributionEventTokens_SO& AttributionEventTokens_SO::Instance() { return DataAsset<AttributionEventTokens_SO>::Instance(); }

void AttributionEventTokens_SO::Load(const engine::DataReader& data) {
    firstLaunch = Token(data["firstLaunch"]);
    tutorialStart = Token(data["tutorialStart"]);
    tutorialEnd = Token(data["tutorialEnd"]);
    tutorialStep = Token(data["tutorialStep"]);
    rewardedAd = Token(data["rewardedAd"]);
    doubleLevelUpEarningsAd = Token(data["doubleLevelUpEarningsAd"]);
    doubleOfflineEarningsAd = Token(data["doubleOfflineEarningsAd"]);

    const engine::DataReader clicks = data["buttonClicks"];
    if (!clicks.Node().is_object()) clicks.Fail("expected an object of button kinds");
    for (const auto& [name, value] : clicks.Node().items()) {
        std::size_t index = 0;
        while (index < kButtonClickTypeCount && ButtonClickTypeName(static_cast<ButtonClickType>(index)) != name) ++index;
        if (index == kButtonClickTypeCount) clicks[name].Fail("not a button kind");
        if (static_cast<ButtonClickType>(index) == ButtonClickType::UpgradeAllStats)
            clicks[name].Fail("this button kind reports nothing to attribution");
        buttonClicks_[index] = Token(clicks[name]);
    }
    for (std::size_t index = 0; index < kButtonClickTypeCount; ++index) {
        const auto type = static_cast<ButtonClickType>(index);
        if (type != ButtonClickType::UpgradeAllStats && buttonClicks_[index].empty())
            clicks.Fail("no token for " + std::string(ButtonClickTypeName(type)));
    }
}

std::string_view AttributionEventTokens_SO::ButtonClick(ButtonClickType type) const {
    const auto index = static_cast<std::size_t>(type);
    return index < buttonClicks_.size() ? std::string_view(buttonClicks_[index]) : std::string_view();
}
