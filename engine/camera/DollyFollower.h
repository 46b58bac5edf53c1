#pragma once

#include "engine/camera/SmoothPath.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine::camera {

// Rides a virtual camera along a smooth path: the camera stands wherever pathPosition (in waypoint
// units) puts it. Tween pathPosition to move the camera; the virtual camera reads it every frame.
class DollyFollower : public Component {
public:
    Handle<SmoothPath> path;
    float pathPosition = 0;

    bool HasPath() const { return static_cast<bool>(path); }
    // The world position on the path; the object's own position when there is no path.
    Vector3 Position() const;
    float Roll() const;
};

} // namespace engine::camera
