#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Subscriptions.h"
#include "engine/ui/Vector2.h"

namespace engine {
class CanvasScaler;
class RectTransform;
} // namespace engine

// Fits a top-anchored panel under the top edge of the screen's safe area: its upper anchor follows
// the safe area, an optional background grows by the panel's downward shift, and a shifted panel is
// raised a little so that it does not sit hard against the notch. Refits on every safe-area change
// while enabled.
class NotchController : public engine::Component {
public:
    // Creation fits the panel at once, so the background is given here (none: no background).
    explicit NotchController(engine::RectTransform* background = nullptr) : backGroundRect(background) {}

    engine::Handle<engine::RectTransform> backGroundRect;
    float offsetForIosY = 28;     // kept for the authoring data; this platform does not apply it
    float offsetForAndroidY = 18; // reference units

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void ApplySafeArea();

private:
    engine::Handle<engine::RectTransform> Panel;
    engine::Handle<engine::CanvasScaler> canvasScaler;
    float panelOriginalLocalPositionY = 0;
    float panelOriginalAnchoredPositionY = 0;
    float screenCanvasScalerRatio = 1;
    engine::Vector2 sizeDeltaBackGround;
    engine::Subscriptions subscriptions_;
};
