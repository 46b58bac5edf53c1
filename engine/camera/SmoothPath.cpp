/*
 * Evaluates a smooth position curve and a linear roll along the waypoints. A position is
 * normalised, then split into a segment index and a fraction, and the four points around that
 * segment feed the cubic. The evaluators handle paths of zero or one waypoint themselves, because
 * Segment and At count on at least two.
 */
#include "engine/camera/SmoothPath.h"

#include "engine/core/GameObject.h"

#include <cmath>

namespace engine::camera {

float SmoothPath::MaxPosition() const {
    const int count = static_cast<int>(waypoints.size());
    if (count < 2) return 0;
    // Four waypoints make three segments when open and four when looped, the extra one leading
    // from the last back to the first.
    return looped ? static_cast<float>(count) : static_cast<float>(count - 1);
}

float SmoothPath::NormalizePosition(float position) const {
    const float max = MaxPosition();
    if (max <= 0) return 0;
    if (looped) {
        float wrapped = std::fmod(position, max);
        // fmod keeps the sign of its input: on a loop of 4, -0.5 stays -0.5 and becomes 3.5 here,
        // while 4 itself wraps to 0.
        return wrapped < 0 ? wrapped + max : wrapped;
    }
    return std::clamp(position, 0.0f, max);
}

Vector3 SmoothPath::At(int index) const {
    const int count = static_cast<int>(waypoints.size());
    // The remainder of a negative index is negative in C++, so count is added before a second one:
    // with 4 waypoints, -1 gives 3 and 5 gives 1.
    if (looped) return waypoints[static_cast<std::size_t>(((index % count) + count) % count)].position;
    // An open path's missing neighbours beyond its ends mirror the last step, so the curve leaves
    // and reaches its ends heading straight along them.
    if (index < 0) return waypoints[0].position * 2 - waypoints[1].position;
    if (index >= count) return waypoints[count - 1].position * 2 - waypoints[count - 2].position;
    return waypoints[static_cast<std::size_t>(index)].position;
}

void SmoothPath::Segment(float position, Vector3 (&points)[4], float& fraction) const {
    const float p = NormalizePosition(position);
    int index = static_cast<int>(std::floor(p));
    const int segments = static_cast<int>(MaxPosition());
    if (index >= segments) index = segments - 1; // the very end of an open path
    fraction = p - static_cast<float>(index);
    // The curve runs from points[1] to points[2]; the outer two only shape its direction at those
    // ends.
    for (int k = 0; k < 4; ++k) points[k] = At(index - 1 + k);
}

Vector3 SmoothPath::EvaluateLocalPosition(float position) const {
    if (waypoints.empty()) return {};
    if (waypoints.size() == 1) return waypoints[0].position;
    Vector3 p[4];
    float t = 0;
    Segment(position, p, t);
    const float t2 = t * t, t3 = t2 * t;
    // At t = 0 this reduces to p[1] and at t = 1 to p[2], so the curve passes through its
    // waypoints and neighbouring segments meet.
    return (p[1] * 2 + (p[2] - p[0]) * t + (p[0] * 2 - p[1] * 5 + p[2] * 4 - p[3]) * t2 +
            (p[1] * 3 - p[0] - p[2] * 3 + p[3]) * t3) *
           0.5f;
}

Vector3 SmoothPath::EvaluatePosition(float position) const {
    return gameObject().TransformPoint(EvaluateLocalPosition(position));
}

float SmoothPath::EvaluateRoll(float position) const {
    const int count = static_cast<int>(waypoints.size());
    if (count == 0) return 0;
    if (count == 1) return waypoints[0].roll;
    const float p = NormalizePosition(position);
    // As in Segment, the end of an open path belongs to the last segment: with 4 waypoints,
    // position 3 gives index 2 and t = 1.
    int index = std::min(static_cast<int>(std::floor(p)), static_cast<int>(MaxPosition()) - 1);
    const float t = p - static_cast<float>(index);
    const float a = waypoints[static_cast<std::size_t>(index)].roll;
    const float b = waypoints[static_cast<std::size_t>((index + 1) % count)].roll;
    // Rolls are blended as plain numbers, not by the shortest turn: halfway from 350 to 10 is 180.
    return a + (b - a) * t;
}

} // namespace engine::camera
