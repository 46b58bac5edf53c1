#pragma once

#include "engine/input/Finger.h"

namespace engine::input {

// Thresholds of the touch recognisers. Distances are scaled units: pixels times
// referenceHeight / screen height, so that the same gesture counts the same on any screen (on the
// default 540 x 960 screen one unit is one pixel).
struct TouchSettings {
    float referenceHeight = 960;
    float tapMaxTime = 0.25f;      // seconds down
    float tapMaxMove = 25;         // farthest from the start
    float holdTime = 0.5f;         // seconds down before a hold starts
    float holdMaxMove = 25;        // a hold ends when the finger strays farther
    float swipeMinDistance = 50;   // start to end
    float swipeMaxTime = 1.0f;     // seconds down
    bool ignoreStartedOverUi = true; // fingers that went down on UI make no gestures

    // Scaled units per pixel on a screen this many pixels high.
    float ScaleFor(int screenHeight) const { return screenHeight > 0 ? referenceHeight / screenHeight : 1; }
    // What the finger, just lifted, counts as.
    Release Classify(const Finger& finger) const;
};

} // namespace engine::input
