/*
 * Moves, scales and fades one object from a single progress value between 0 and 1. Play applies
 * the start state at once, so it already shows during the delay, then lets the tween runner drive
 * Apply and call the listeners at the end.
 */
#include "store/opening/CountTween.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

void CountTween::Apply(float t) {
    auto* rect = gameObject().GetComponent<engine::RectTransform>();
    // The start position is captured once, so a replay does not drift. From x 10 with a move of
    // 40, half way is 30.
    if (!captured_ && rect) {
        start_ = rect->anchoredPosition;
        captured_ = true;
    }
    if (rect) rect->anchoredPosition = {start_.x + moveBy.x * t, start_.y + moveBy.y * t};
    const float scale = fromScale + (toScale - fromScale) * t;
    gameObject().localScale = {scale, scale, 1};
    const float alpha = fromAlpha + (toAlpha - fromAlpha) * t;
    if (auto* text = gameObject().GetComponent<engine::Text>()) text->color.a = alpha;
    if (auto* image = gameObject().GetComponent<engine::Image>()) image->color.a = alpha;
}

void CountTween::Play() {
    if (auto running = tween_.lock()) running->Kill();
    Apply(0);
    // The callbacks hold a handle and test it, as the tween could outlast this component.
    engine::Handle<CountTween> self(this);
    auto& tween = engine::tween::TweenRunner::Default()
                      .To<float>([] { return 0.0f; },
                                 [self](float t) {
                                     if (self) self->Apply(t);
                                 },
                                 1.0f, duration)
                      .SetDelay(delay)
                      .SetUpdate(true)
                      .SetLink(gameObject())
                      .OnComplete([self] {
                          if (self) self->Completed();
                      });
    tween_ = tween.shared_from_this();
}

void CountTween::Completed() {
    std::vector<std::function<void()>> listeners;
    // Swapped out first, so each listener runs once and changes to listeners_ meanwhile cannot
    // disturb the loop.
    listeners.swap(listeners_);
    for (auto& listener : listeners) listener();
}

void CountTween::Rewind() {
    if (auto running = tween_.lock()) running->Kill();
    tween_.reset();
    Apply(0);
}
