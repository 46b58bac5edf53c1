#pragma once

#include <string_view>

// What a figure's animation controller asks of the animator on the figure's model: named triggers,
// the playback speed and switching it off and on (off freezes the pose). The engine's animator
// component serves it on the model.
class FigureAnimator {
public:
    virtual ~FigureAnimator() = default;
    virtual void SetTrigger(std::string_view name) = 0;
    virtual void ResetTrigger(std::string_view name) = 0;
    virtual void SetSpeed(float speed) = 0;
    virtual void SetEnabled(bool enabled) = 0;
};
