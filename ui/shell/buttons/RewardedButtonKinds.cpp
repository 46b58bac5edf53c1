/*
 * Specialises the shared rewarded button for four offers, each wrapping the base's steps with its
 * own. The campaign button logs before handing on a press or reward, the dunk button swaps the
 * caption and colour, the perk button turns the reward into a reroll event, and the stock button
 * lets its stock decide whether it can be pressed.
 */
#include "ui/shell/buttons/RewardedButtonKinds.h"

#include "core/analytics/GameAnalytics.h"
#include "core/bootstrap/UnbiasedTimerObject.h"
#include "core/data/Stock_SO.h"
#include "core/events/EventManager.h"
#include "core/save/GlobalGameData.h"
#include "core/text/VDebug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {
// The ad count reported while the campaign's big reward cools down.
constexpr int kCoolingDownAdCount = 7;
} // namespace

void DoubleXpPanelRewardedButton::CountAds() {
    // Without a record count keeps its last value, 0 at first, and the log calls below report gold
    // mode as false.
    if (!Data) return;
    const auto& cooldown = Data->doubleXpBigRewardCooldownTime;
    // A missing cooldown counts as one that has run out; testing it first also keeps the null from
    // being dereferenced.
    count = !cooldown || cooldown->IsTimerZero() ? Data->rewardedCount : kCoolingDownAdCount;
}

void DoubleXpPanelRewardedButton::OnClick() {
    if (!IsInit()) return;
    CountAds();
    GameAnalytics::Current().LogXpCampaignRewardedButton(Data && Data->isGoldMode, count, false);
    RewardedButton::OnClick();
}

void DoubleXpPanelRewardedButton::GiveRewardAction() {
    // Counted afresh, because the cooldown may have started or ended between the press and the
    // reward.
    CountAds();
    GameAnalytics::Current().LogXpCampaignRewardedButton(Data && Data->isGoldMode, count, true);
    RewardedButton::GiveRewardAction();
}

void DunkRewardedButton::Init(std::function<void()> give, RewardedType type, bool isRedArea) {
    // Set before the base Init, so that anything reading the setter from there on gets the dunk
    // caption.
    rewardedButtonTextSetter = &dunkrewardedButtonTextSetter;
    RewardedButton::Init(std::move(give), type);
    engine::Text* text = dunkrewardedButtonTextSetter.localizeText.Get();
    if (!text) return;
    text->SetTerm(isRedArea ? "TRY_AGAIN" : "DOUBLE_REWARDS");
    if (engine::Image* image = dunkrewardedButtonTextSetter.buttonImage.Get())
        image->color = isRedArea ? dunkrewardedButtonTextSetter.redAreaColor : dunkrewardedButtonTextSetter.defaultColor;
}

void ReRollCourtPerkRewardedButton::Init(int map, int perk, int /*perkOrder*/) {
    mapId = map;
    perkId = perk;
    VDebug::Log(gameObject().name());
    // A negative id leaves the base uninitialised and the object's active state as it was. The ids
    // are already stored by then, which is why ReRollAction tests them again.
    if (mapId < 0 || perkId < 0) return;
    // The callback reads the ids when the reward is given, not now, so a later Init with other ids
    // changes what is rerolled.
    RewardedButton::Init([this] { ReRollAction(); }, RewardedType::ReRollCourtPerk);
    gameObject().SetActive(true);
}

void ReRollCourtPerkRewardedButton::ReRollAction() const {
    if (mapId >= 0 && perkId >= 0) EventManager::RerollMapPassiveAbility(mapId, perkId);
}

void ReRollCourtPerkRewardedButton::SetReRollButtonInactive() { gameObject().SetActive(false); }

void WithStockRewardedButton::Init(std::function<void()> give, RewardedType type, Stock_SO* stock) {
    VDebug::Log("WithStockRewardedButton - Init()");
    stockSO = stock;
    VDebug::Log("WithStockRewardedButton - stockSO=" + (stock ? stock->name : std::string("null")));
    RewardedButton::Init(std::move(give), type);
}

void WithStockRewardedButton::InitOnEnable() {
    // Cleared first, so that enabling twice in a row does not leave two subscriptions.
    stock_.Clear();
    stock_.Add(EventManager::OnStockHasChanged, this, &WithStockRewardedButton::OnStockHasChanged);
    RewardedButton::InitOnEnable();
}

void WithStockRewardedButton::InitOnDisable() {
    stock_.Clear();
    RewardedButton::InitOnDisable();
}

void WithStockRewardedButton::OnStockHasChanged(Stock_SO* stock) {
    // The true is only a trigger: the override ignores it and asks the stock, so a stock that ran
    // out disables the button here.
    if (stock && stock == stockSO) SetInteractable(true);
}

void WithStockRewardedButton::SetInteractable(bool /*value*/) {
    if (!stockSO) return;
    const bool hasStock = stockSO->HasStock();
    VDebug::Log(std::string("WithStockRewardedButton - hasStock=") + (hasStock ? "True" : "False"));
    RewardedButton::SetInteractable(hasStock);
}
