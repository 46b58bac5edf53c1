/*
 * Translates SDL window events into the game's input: the left mouse button acts as one finger,
 * the wheel as a pinch, and Escape or the back key as the back key. Input goes into the feed,
 * while changes to the window itself come back as the returned notice. fingerDown_ ties press,
 * move and release together, so a finger that went down gets one Up or Cancel. SetSizes has to be
 * called before positions are translated and again after a resize.
 */
#include "engine/desktop/SdlEventTranslator.h"

#include <SDL.h>

#include <cmath>

namespace engine::desktop {

using input::FingerEvent;
using input::FingerPhase;

namespace {
constexpr int kMouseFinger = 0;
} // namespace

void SdlEventTranslator::SetSizes(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight) {
    // Window units and pixels differ on high-density displays. An empty window gets a scale of 1
    // instead of a division by zero.
    scaleX_ = windowWidth > 0 ? static_cast<float>(pixelWidth) / static_cast<float>(windowWidth) : 1.0f;
    scaleY_ = windowHeight > 0 ? static_cast<float>(pixelHeight) / static_cast<float>(windowHeight) : 1.0f;
    pixelHeight_ = pixelHeight;
}

// SDL counts y down from the top, the result counts up from the bottom. With an 800 x 600 window
// of 1600 x 1200 pixels, (100, 100) becomes (200, 1000).
Vector2 SdlEventTranslator::ToScreen(int x, int y) const {
    return {static_cast<float>(x) * scaleX_, static_cast<float>(pixelHeight_) - static_cast<float>(y) * scaleY_};
}

WindowNotice SdlEventTranslator::Translate(const SDL_Event& event, input::InputFeed& feed) {
    switch (event.type) {
    case SDL_QUIT:
        return WindowNotice::Quit;
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button != SDL_BUTTON_LEFT || fingerDown_) break;
        fingerDown_ = true;
        lastPosition_ = ToScreen(event.button.x, event.button.y);
        feed.PushFinger({kMouseFinger, FingerPhase::Down, lastPosition_});
        break;
    case SDL_MOUSEMOTION:
        // Movement without a press is only hovering and makes no finger event.
        if (!fingerDown_) break;
        lastPosition_ = ToScreen(event.motion.x, event.motion.y);
        feed.PushFinger({kMouseFinger, FingerPhase::Move, lastPosition_});
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT || !fingerDown_) break;
        fingerDown_ = false;
        lastPosition_ = ToScreen(event.button.x, event.button.y);
        feed.PushFinger({kMouseFinger, FingerPhase::Up, lastPosition_});
        break;
    case SDL_MOUSEWHEEL:
        if (event.wheel.y != 0) {
            // A flipped wheel reports its sign reversed, so it is turned back here.
            const int notches = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y;
            // Each notch multiplies the ratio by the step: two notches give its square, and one
            // notch back gives its reciprocal, which undoes one forward.
            feed.PushPinchRatio(std::pow(kWheelPinchStep, static_cast<float>(notches)));
        }
        break;
    case SDL_KEYDOWN:
        // Holding the key down makes repeat events; only the first press counts.
        if (!event.key.repeat && (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK))
            feed.PushBackKey();
        break;
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
            // A press the window will never see released must not stay down.
            if (fingerDown_) {
                fingerDown_ = false;
                // The window event carries no mouse position, so the last known one is sent. A
                // release that arrives later is ignored because fingerDown_ is already false.
                feed.PushFinger({kMouseFinger, FingerPhase::Cancel, lastPosition_});
            }
            return WindowNotice::Pause;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED:
            return WindowNotice::Resume;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            return WindowNotice::Resized;
        default:
            break;
        }
        break;
    default:
        break;
    }
    return WindowNotice::None;
}

} // namespace engine::desktop
