#pragma once

#include "engine/core/Math.h"

#include <array>

// Where a swiped shot of the active player goes, from the swipe and the player's accuracy: an
// accurate swipe lands near the basket, a swipe far too short or too long drops the ball in front
// of or behind the figure, any other swipe misses sideways by how far it strayed.
class SwipeShotAim {
public:
    // How near the swipe's end must come to the hoop to count as aimed at it, per slot index: the
    // middle slot faces the hoop and is forgiven more.
    static constexpr std::array<float, 5> _distanceLimitsFromHoop = {0.5f, 0.5f, 1.0f, 0.5f, 0.5f};

    struct Swipe {
        float accuracy = 0;          // the boosted accuracy, 0 to 1
        engine::Vector3 vector;      // where the swipe pointed (world), as deep in the view as the hoop
        engine::Vector3 hoop;        // the court's aim point: where a swipe ending on the hoop on screen ends
        float distance = 0;          // how long the swipe was
        float distanceLimit = 0;     // the swipe length of the longest sensible shot
        float curveAtStart = 0;      // the swipe curve at 0 and at 1
        float curveAtEnd = 0;
        float leftRightOffset = 0;   // the swipe's sideways and depth deviations
        float frontBackOffset = 0;
        int slotIndex = 0;           // 0 to 4
        engine::Vector3 figurePosition;
    };

    struct Shot {
        engine::Vector3 aim;   // the error added to the aim point, or for short and long shots the point itself
        bool isAccurate = false;
        bool isShortShoot = false;
        bool isLongShoot = false;
    };

    static Shot Aim(const Swipe& swipe);
};
