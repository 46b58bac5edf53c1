#pragma once

#include "core/events/HubArguments.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Subscriptions.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Vector2.h"

namespace engine {
class Image;
class RectTransform;
class Text;
} // namespace engine

// A numbered bubble on a HUD or store button. It answers the show and hide requests of its own kind,
// so anything can raise or lower it without knowing where it is drawn. While shown it pulses in
// series, with a pause between them. Disabling it forgets its count.
class AttentionNotification : public engine::Component {
public:
    static constexpr int kMaxCount = 99;

    AttentionNotificationType attentionNotificationType = AttentionNotificationType::NA;
    engine::Handle<engine::Image> iconImage;
    engine::Handle<engine::Text> countText;
    float tweenDisplayFrequency = 15; // seconds between pulse series
    int tweenLoopFrequency = 30;      // pulses in a series
    float pulseScale = 1.4f;
    float pulseSeconds = 0.35f;

    // Takes the resting place, draws and starts answering requests.
    void Init();
    bool IsShown() const { return _isShown; }
    int Count() const { return _count; }
    bool IsPulsing() const { return _tween.IsActive(); }

    void OnDisable() override;

private:
    void OnShow(AttentionNotificationType type, int amount, bool isOverwrite);
    void OnHide(AttentionNotificationType type, int amount, bool isOverwrite);
    void SetCount(int count);
    void Hide();
    void Draw();
    void StartPulse();
    void StopPulse();

    bool _isShown = false;
    int _count = 0;
    engine::Handle<engine::RectTransform> _rectTransform;
    engine::Vector2 _initialPosition;
    engine::tween::TweenHandle _tween;
    engine::Subscriptions subscriptions_;
};
