#pragma once

#include "engine/input/InputFeed.h"

union SDL_Event;

namespace engine::desktop {

// What a window event means to the application, besides pointer input.
enum class WindowNotice { None, Quit, Pause, Resume, Resized };

// Turns the window's SDL events into the game's raw input: the left mouse button is finger 0
// (a click is a tap, a drag a swipe), the wheel is a pinch step, Escape is the back key.
// Positions become screen pixels with the origin at the bottom left.
class SdlEventTranslator {
public:
    // A wheel notch towards the screen spreads by this ratio; one towards the user closes by it.
    static constexpr float kWheelPinchStep = 1.1f;

    // windowWidth/Height: what mouse positions count in; pixelWidth/Height: the drawn size.
    void SetSizes(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight);

    WindowNotice Translate(const SDL_Event& event, input::InputFeed& feed);

private:
    Vector2 ToScreen(int x, int y) const;

    float scaleX_ = 1, scaleY_ = 1;
    int pixelHeight_ = 0;
    bool fingerDown_ = false;
    Vector2 lastPosition_;
};

} // namespace engine::desktop
