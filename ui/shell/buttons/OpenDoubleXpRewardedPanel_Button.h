#pragma once

#include "ui/shell/buttons/Button_Base.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {
class Image;
class RectTransform;
class Text;
} // namespace engine
class ReferenceManager;

// The double-XP campaign's button on the court view: it slides in from the left edge, opens the
// campaign panel and stays away for a minute after each press.
class OpenDoubleXpRewardedPanel_Button final : public CloseButton_Base {
public:
    static constexpr float kSlideSeconds = 0.5f;
    static constexpr float kAwayAfterClickSeconds = 60;

    engine::Handle<engine::RectTransform> rectTransform;
    engine::Handle<engine::Image> image;
    engine::Handle<engine::Text> text;
    engine::Color green, yellow, greenbtn_textcolor, yellowbtn_textcolor;

    // Takes the resting place (once per run, unless the layout rests it at 0), then slides in.
    void Init(ReferenceManager& referenceManager);
    void Show();
    void Hide();

protected:
    void OnClick() override;

private:
    float _currentAnchoredPosition = 0;
    engine::tween::TweenHandle _tween;
};
