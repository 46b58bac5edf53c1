#pragma once

#include "engine/ui/Vector2.h"

namespace engine::input {

// How a lifted finger counts.
enum class Release {
    None,  // a hold, a slow drag, a cancelled finger, or not lifted yet
    Tap,   // short and still
    Swipe, // quick and far
};

// One finger on the screen, from the frame it goes down to the frame it is lifted. Positions are
// screen pixels with the origin at the bottom left; scaled values are in screen-size independent
// units (see TouchSettings).
struct Finger {
    int id = 0;    // the device's id of the finger
    int index = 0; // its slot, also its pointer id in the UI event system
    bool down = false;          // active and not lifted
    bool startedOverUi = false; // went down on a UI control; gameplay recognisers leave it alone
    bool cancelled = false;     // the device lost it rather than the player lifting it
    bool held = false;          // a hold is running
    bool holdStarted = false;   // a hold ran at some point: then it is neither a tap nor a swipe
    bool pinched = false;       // it moved in a pinch with other fingers: not a swipe
    bool begunThisFrame = false;
    Release release = Release::None; // what it counted as, once lifted
    float age = 0; // unscaled seconds since it went down
    float scale = 1; // scaled units per pixel
    float maxScaledMove = 0; // the farthest it has been from where it went down, scaled
    Vector2 startScreenPosition;
    Vector2 screenPosition;
    Vector2 lastScreenPosition; // at the end of the previous frame

    // From where it went down to where it is now.
    Vector2 ScaledSwipeDelta() const { return (screenPosition - startScreenPosition) * scale; }
};

} // namespace engine::input
