/*
 * Puts an offer's button first in its row, slides it in, and on a press opens the popup for the
 * data Init stored. The offer type plays no part in the popup; it only picks which clicks are
 * logged.
 */
#include "ui/shell/buttons/OneAdTimeLimited_Button.h"

#include "core/analytics/GameAnalytics.h"
#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/events/UIEventManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "ui/shell/buttons/SlideIn.h"

namespace {
constexpr float kSlideSeconds = 0.5f;

void Log(ButtonClickType type) { GameAnalytics::Current().LogButtonClick(type); }
} // namespace

void OneAdTimeLimited_Button::Init(OneAdTimeLimitedPopupData* data_, RewardedType offerType_) {
    data = data_;
    offerType = offerType_;
    gameObject().SetAsFirstSibling();
    auto* rt = gameObject().GetComponent<engine::RectTransform>();
    if (!rt) return;
    // The resting place is read before the next line moves the button, since it is the slide's
    // target.
    const engine::Vector2 rest = rt->anchoredPosition;
    // Starts one full width left of zero: with a width of 200 and a rest x of 30, it slides from
    // -200 to 30.
    rt->anchoredPosition = {-rt->size().x, rest.y};
    tween.Kill();
    tween = SlideAnchoredX(*rt, rest.x, kSlideSeconds);
}

void OneAdTimeLimited_Button::OnDisable() {
    tween.Kill();
    tween = {};
    Button_Base::OnDisable();
}

void OneAdTimeLimited_Button::OnClick() {
    UIEventManager::ShowOneAdTimeLimitedPopup(data);
    const bool noAds = GlobalVariablesHolder_SO::Instance().IsNoAdsBought().Value();
    // Each of the two offers logs a general click and then one that depends on whether no-ads is
    // owned. Other types open the popup without a report.
    switch (offerType) {
    case RewardedType::OneAdTimeLimited_Gold:
        Log(ButtonClickType::MainScreenGoldOfferAny);
        Log(noAds ? ButtonClickType::MainScreenGoldOfferNoAds : ButtonClickType::MainScreenGoldOfferRewarded);
        break;
    case RewardedType::OneAdTimeLimited_Cash:
        Log(ButtonClickType::MainScreenCashOfferAny);
        Log(noAds ? ButtonClickType::MainScreenCashOfferNoAds : ButtonClickType::MainScreenCashOfferRewarded);
        break;
    default: break;
    }
}
