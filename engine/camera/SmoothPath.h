#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <vector>

namespace engine::camera {

struct PathWaypoint {
    Vector3 position;  // in the path object's space
    float roll = 0;    // degrees about the direction of travel
};

// A smooth curve through its waypoints (uniform Catmull-Rom segments). Positions along it are
// counted in waypoint units: 0 is the first waypoint, 1 the second, and so on; an open path ends at
// count - 1, a looped one closes back to 0 at count. Waypoints may be edited freely between frames:
// nothing is cached.
class SmoothPath : public Component {
public:
    std::vector<PathWaypoint> waypoints;
    bool looped = false;

    float MinPosition() const { return 0; }
    float MaxPosition() const;
    // Clamps an open path's position to its ends and wraps a looped one into [0, count).
    float NormalizePosition(float position) const;

    Vector3 EvaluateLocalPosition(float position) const;
    Vector3 EvaluatePosition(float position) const;  // world space
    float EvaluateRoll(float position) const;

private:
    // The four control points around the segment that holds position, and the fraction into it.
    void Segment(float position, Vector3 (&points)[4], float& fraction) const;
    Vector3 At(int index) const;
};

} // namespace engine::camera
