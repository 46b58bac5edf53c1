/*
 * Draws the count bar by resizing a picture instead of setting a fill amount. SetSlider places the
 * fill at once, while OnAnimateCardCountBar tweens it from its present width and rewrites the text
 * when it arrives. Both measure shares against originalSliderSpriteSize, so that size has to be
 * known before any counts come in. The event handlers are subscribed only with shouldAnimateMask
 * set, and disabling the component drops them together with the three tweens.
 */
#include "ui/cards/widgets/AvailableCardsUI_3D.h"

#include "core/data/Card_Player_SO.h"
#include "core/data/GameContstansHolder_SO.h"
#include "core/events/UIEventManager.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace {

engine::RectTransform* RectOf(const engine::Handle<engine::Image>& image) {
    return image ? image->gameObject().GetComponent<engine::RectTransform>() : nullptr;
}

} // namespace

void AvailableCardsUI_3D::Init(const Card_Player_SO& player) {
    // Taken before the base Init, which may call SetSlider and shrink the picture. A nearly zero
    // stored size means it is not known yet; later calls must not measure again, because the width
    // may by then be that of a partly filled bar.
    if (const engine::RectTransform* rect = RectOf(sliderFillImageSprite);
        rect && originalSliderSpriteSize.x * originalSliderSpriteSize.x + originalSliderSpriteSize.y * originalSliderSpriteSize.y < 1e-10f) {
        originalSliderSpriteSize = rect->sizeDelta; // the full bar
    }
    AvailableCardsUI::Init(player);
}

float AvailableCardsUI_3D::WidthFor(int left, int right) const {
    const float share = right > 0 ? static_cast<float>(left) / static_cast<float>(right) : 1.0f;
    // The clamp keeps the fill inside the bar when the count is below the base (negative left) or
    // beyond the target.
    return std::clamp(share * originalSliderSpriteSize.x, 0.0f, originalSliderSpriteSize.x);
}

void AvailableCardsUI_3D::SetFillWidth(float width) {
    newSliderSpriteSize = {width, originalSliderSpriteSize.y};
    if (engine::RectTransform* rect = RectOf(sliderFillImageSprite)) {
        // The fill grows from the bar's left edge.
        rect->sizeDelta = newSliderSpriteSize;
        // Narrowing a centred picture pulls in both edges, so it is shifted by half of the lost
        // width. For a bar 200 wide, a width of 50 gives an offset of -75, and the left edge stays
        // at -100.
        rect->anchoredPosition.x = (width - originalSliderSpriteSize.x) / 2;
    }
}

float AvailableCardsUI_3D::FillWidth() const {
    const engine::RectTransform* rect = RectOf(sliderFillImageSprite);
    return rect ? rect->sizeDelta.x : 0.0f;
}

void AvailableCardsUI_3D::SetSlider(int leftCount, int rightCount) {
    if (sliderFillImageSprite) sliderFillImageSprite->SetEnabled(leftCount > 0);
    SetFillWidth(WidthFor(leftCount, rightCount));
    WriteCountText(leftCount, rightCount);
}

void AvailableCardsUI_3D::SetCardIcon(bool isPlayerLocked) {
    if (!cardIconSprite) return;
    const auto& constants = GameContstansHolder_SO::Instance();
    cardIconSprite->sprite = isPlayerLocked ? constants.ExistingCardLockedIcon() : constants.ExistingCardUnLockedIcon();
}

void AvailableCardsUI_3D::OnEnable() {
    // The flag is read here only, so it has to be set before the component is enabled.
    if (!shouldAnimateMask) return;
    subscriptions_.Add(UIEventManager::OnAnimateCardCountBar, this, &AvailableCardsUI_3D::OnAnimateCardCountBar);
    subscriptions_.Add(UIEventManager::OnFadeCardCountBar, this, &AvailableCardsUI_3D::OnFadeCardCountBar);
    subscriptions_.Add(UIEventManager::OnInitAvailableCardsUI, this, &AvailableCardsUI_3D::OnInitAvailableCardsUI);
}

void AvailableCardsUI_3D::OnDisable() {
    subscriptions_.Clear();
    Kill(sizeTween_);
    Kill(fadeTween_);
    Kill(popTween_);
}

// Resetting the reference as well makes a second call harmless, and a tween that has already gone
// is simply skipped.
void AvailableCardsUI_3D::Kill(std::weak_ptr<engine::tween::Tween>& tween) {
    if (auto running = tween.lock()) running->Kill();
    tween.reset();
}

void AvailableCardsUI_3D::OnAnimateCardCountBar(int left, int right, bool animate, bool animateScaleText) {
    // An earlier SetSlider with left 0 may have disabled the fill; it must be visible again to be
    // seen growing.
    if (sliderFillImageSprite) sliderFillImageSprite->SetEnabled(true);
    const float width = WidthFor(left, right);
    // Stopped in the immediate case too, or an older tween would go on overwriting the width set
    // below.
    Kill(sizeTween_);
    if (!animate) {
        SetFillWidth(width);
        WriteCountText(left, right);
        return;
    }
    // The callbacks hold a handle and test it, so a step that runs after the component is gone
    // does nothing.
    engine::Handle<AvailableCardsUI_3D> self(this);
    auto& tween = engine::tween::TweenRunner::Default()
                      .To<float>([self] { return self ? self->FillWidth() : 0.0f; },
                                 [self](float w) {
                                     if (self) self->SetFillWidth(w);
                                 },
                                 width, kFillSeconds)
                      .SetLink(*this)
                      .OnComplete([self, left, right, animateScaleText] {
                          if (!self) return;
                          // The old count stays readable during the fill; the new one appears when
                          // the bar arrives, followed by the pop if it was asked for.
                          self->WriteCountText(left, right);
                          if (animateScaleText) self->PopText();
                      });
    sizeTween_ = tween.shared_from_this();
}

void AvailableCardsUI_3D::PopText() {
    if (!existingCardsText) return;
    engine::Handle<engine::GameObject> text(&existingCardsText->gameObject());
    Kill(popTween_);
    auto& sequence = engine::tween::TweenRunner::Default().CreateSequence();
    auto scale = [text](float to) -> engine::tween::Tween& {
        return engine::tween::TweenRunner::Default().To<float>(
            [text] { return text ? text->localScale.x : 1.0f; },
            [text](float s) {
                if (text) text->localScale = {s, s, 1};
            },
            to, kTextPopSeconds);
    };
    // The text grows to double size and then returns to 1, each step taking kTextPopSeconds, so
    // 0.6 seconds in all.
    sequence.Append(scale(2)).Append(scale(1));
    sequence.SetLink(*this);
    popTween_ = sequence.shared_from_this();
}

void AvailableCardsUI_3D::OnFadeCardCountBar(bool animate, float alpha) {
    if (!sliderFillImageSprite) return;
    // Also needed before an immediate change, since a fade still running would replace the alpha
    // on its next step.
    Kill(fadeTween_);
    if (!animate) {
        sliderFillImageSprite->color.a = alpha;
        return;
    }
    engine::Handle<engine::Image> image = sliderFillImageSprite;
    auto& tween = engine::tween::TweenRunner::Default()
                      .To<float>([image] { return image ? image->color.a : 0.0f; },
                                 [image](float a) {
                                     if (image) image->color.a = a;
                                 },
                                 alpha, kFillSeconds)
                      .SetLink(*this);
    fadeTween_ = tween.shared_from_this();
}

void AvailableCardsUI_3D::OnInitAvailableCardsUI(Card_Player_SO* player) {
    if (!player) return;
    // Repeats the steps of Init instead of calling it, because Init stops after the icon while
    // shouldAnimateMask is set.
    SetCardIcon(player->GetLockStatus() != LockStatus::UNLOCKED);
    const Counts counts = CalculateLeftAndRightCounts(*player);
    SetSlider(counts.left, counts.right);
}
