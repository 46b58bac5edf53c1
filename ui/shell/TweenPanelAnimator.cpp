#include "ui/shell/TweenPanelAnimator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"

void TweenPanelAnimator::SetAnimatorEnabled(bool on) {
    animatorEnabled_ = on;
    if (!on) {
        playing_.Kill();
        return;
    }
    if (!entryTrigger.empty()) SetTrigger(entryTrigger);
}

void TweenPanelAnimator::SetTrigger(std::string_view trigger) {
    if (!animatorEnabled_) return;
    for (const Clip& clip : clips)
        if (clip.trigger == trigger) {
            Play(clip);
            return;
        }
}

void TweenPanelAnimator::Play(const Clip& clip) {
    playing_.Kill();
    const Property property = clip.property;
    SetValue(property, clip.from);
    auto& tween = runner_.To<float>([this, property] { return Value(property); },
                                    [this, property](float v) { SetValue(property, v); }, clip.to, clip.duration);
    tween.SetEase(clip.ease).SetUpdate(/*unscaledTime=*/true);
    if (!clip.endEvent.empty()) tween.OnComplete([this, event = clip.endEvent] { onClipEvent.Invoke(event); });
    playing_ = tween;
}

void TweenPanelAnimator::SetValue(Property property, float value) {
    if (property == Property::Alpha) {
        auto* group = gameObject().GetComponent<engine::CanvasGroup>();
        if (!group) group = &gameObject().AddComponent<engine::CanvasGroup>();
        group->alpha = value;
    } else {
        gameObject().localScale = {value, value, 1};
    }
}

float TweenPanelAnimator::Value(Property property) const {
    if (property == Property::Scale) return gameObject().localScale.x;
    const auto* group = gameObject().GetComponent<engine::CanvasGroup>();
    return group ? group->alpha : 1;
}

void TweenPanelAnimator::Update() { runner_.Tick(engine::Time::deltaTime(), engine::Time::unscaledDeltaTime()); }
