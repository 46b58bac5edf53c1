#include "court/shooting/SwipeShotAim.h"

#include <algorithm>

using engine::Remap;

SwipeShotAim::Shot SwipeShotAim::Aim(const Swipe& swipe) {
    const float a = swipe.accuracy;
    const float L = swipe.distanceLimit;
    const float d = swipe.distance;
    const int k = std::clamp(swipe.slotIndex, 0, 4);
    // Better shooters are forgiven more: a narrower miss and a wider accurate band.
    const float b = Remap(0.5f, 1, 4, 0, a);
    const float shortLimit = Remap(0.5f, 1, 1, 0.8f, a) * L * swipe.curveAtStart;
    const float accurateLimit = Remap(0.5f, 1, 1, 1.2f, a) * L * swipe.curveAtEnd;

    Shot shot;
    const bool pointedAtHoop =
        engine::Vector3::Distance(swipe.vector, swipe.hoop) < _distanceLimitsFromHoop[k] * 2.5f;
    if (pointedAtHoop && d < accurateLimit) {
        const float spread = Remap(0.5f, 1, 0.15f, 0, a);
        shot.aim = {spread * swipe.leftRightOffset, 0, spread * swipe.frontBackOffset};
        shot.isAccurate = true;
        return shot;
    }
    shot.isShortShoot = d < shortLimit;
    shot.isLongShoot = !shot.isShortShoot && d > L * swipe.curveAtEnd;
    if (shot.isShortShoot || shot.isLongShoot) {
        shot.aim = engine::Vector3::MoveTowards(swipe.figurePosition, swipe.hoop, Remap(0, L, 1, 15, d));
        return shot;
    }
    const engine::Vector3 v = swipe.vector;
    if (k == 2) {
        // The middle slot faces the hoop: height and depth of the swipe decide the miss.
        if (v.y > 4 && v.z < 0.2f)
            shot.aim = {0, Remap(-4, 2, -b, b, v.y), 0};
        else
            shot.aim = {0, 0, Remap(-4, 2, -b, b, v.z)};
    } else {
        const float depthShare = (k == 1 || k == 3) ? 1.0f : 0.25f;
        shot.aim = {Remap(-6, 6, -b, b, v.x), 0, Remap(-6, 6, -b, b, v.z) * depthShare};
    }
    return shot;
}
