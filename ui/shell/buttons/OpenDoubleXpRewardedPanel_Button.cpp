/*
 * Parks the button beyond the left edge, slides it to its resting x, and sends it away again on
 * each press until a delayed call brings it back. Show and Hide share one tween handle, so at most
 * one slide is held at a time.
 */
#include "ui/shell/buttons/OpenDoubleXpRewardedPanel_Button.h"

#include "core/analytics/GameAnalytics.h"
#include "core/events/UIEventManager.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/shell/buttons/SlideIn.h"

namespace {
constexpr float kHiddenMargin = 50; // beyond the left edge
} // namespace

// The green look of the authored colours is not used: the button always takes the yellow pair.
void OpenDoubleXpRewardedPanel_Button::Init(ReferenceManager&) {
    if (engine::Image* picture = image.Get()) picture->color = yellow;
    if (engine::Text* label = text.Get()) label->color = yellowbtn_textcolor;
    // Has to run before Hide, which overwrites the position. Once a nonzero rest such as 120 is
    // stored, later calls keep it instead of taking the x of a button that is parked or sliding.
    if (engine::RectTransform* rt = rectTransform.Get(); rt && _currentAnchoredPosition == 0)
        _currentAnchoredPosition = rt->anchoredPosition.x;
    Hide();
    Show();
}

void OpenDoubleXpRewardedPanel_Button::Hide() {
    // The button jumps out without a slide: a width of 200 gives x = -50 - 200 = -250.
    if (engine::RectTransform* rt = rectTransform.Get()) rt->anchoredPosition.x = -kHiddenMargin - rt->size().x;
    _tween.Kill();
    _tween = {};
}

void OpenDoubleXpRewardedPanel_Button::Show() {
    engine::RectTransform* rt = rectTransform.Get();
    if (!rt) return;
    // Ends a slide still under way, so that two tweens do not drive the same x.
    _tween.Kill();
    _tween = SlideAnchoredX(*rt, _currentAnchoredPosition, kSlideSeconds);
}

void OpenDoubleXpRewardedPanel_Button::OnClick() {
    GameAnalytics::Current().LogXpCampaignButtonClick();
    UIEventManager::OpenDoubleXpRewardedPanel();
    GameAnalytics::Current().LogButtonClick(ButtonClickType::DoubleXP);
    Hide();
    // The button may be gone when the call comes a minute later, so the callback goes through a
    // handle.
    engine::Handle<OpenDoubleXpRewardedPanel_Button> self(this);
    engine::tween::TweenRunner::Default()
        .DelayedCall(kAwayAfterClickSeconds,
                     [self] {
                         if (self) self->Show();
                     })
        .SetLink(*this);
}
