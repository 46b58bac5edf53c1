#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace qvtest {

// The hue of a saturated, lit pixel in degrees, or -1 for dark and grey ones.
inline float HueAngle(const std::uint8_t* p) {
    const float r = p[0] / 255.0f, g = p[1] / 255.0f, b = p[2] / 255.0f;
    const float high = std::max({r, g, b}), low = std::min({r, g, b}), span = high - low;
    if (high < 0.2f || span < 0.3f * high) return -1;
    float hue = high == r ? 60 * (g - b) / span : high == g ? 60 * (2 + (b - r) / span) : 60 * (4 + (r - g) / span);
    return hue < 0 ? hue + 360 : hue;
}

// Within 10 degrees of the target hue.
inline bool HueNear(const std::uint8_t* p, float target) {
    const float hue = HueAngle(p);
    if (hue < 0) return false;
    const float d = std::abs(hue - target);
    return std::min(d, 360 - d) < 10;
}

} // namespace qvtest
