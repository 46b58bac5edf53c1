#pragma once

#include "engine/ui/Vector2.h"

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class RectTransform;
namespace camera {
class Camera;
}
} // namespace engine

// The direction in which a pointer points.
enum class PointDirection : int { Left = 0, Right = 1, Down = 2, Up = 3 };

// Placement rules that put pointers, arrows, tooltips and popups next to a UI target. Positions
// are screen pixels (origin bottom left); sizes are scaled from canvas units by the root canvas's
// scale factor.
namespace UiRectExtension {

// Puts rect outside one edge of target, turned to point at it: Left sits right of the target and
// points left (mirrored), Right sits left of it, Down above it, Up below it. ignorePivot measures
// from the target's centre instead of its pivot; forceMiddle places at the centre line instead of
// the edge. offset is in canvas units.
void SetPositionByUIManual(engine::RectTransform& rect, const engine::RectTransform& target, float offset,
                           PointDirection direction, bool ignorePivot, bool forceMiddle);
// Only the height of the above: Up below the target, Down above it; x stays, no rotation.
void SetPositionByUIManualOnlyHeight(engine::RectTransform& rect, const engine::RectTransform& target, float offset,
                                     PointDirection direction, bool ignorePivot, bool forceMiddle);
// Places a popup beside a target drawn at screen point position: right, else left, else below,
// else above, whichever first fits on screen; rotateObject turns its arrow towards the target.
// offset is in screen pixels.
void SetPositionByUI3DPosition(engine::RectTransform& rect, engine::Vector2 position, float offset,
                               engine::GameObject& rotateObject, const engine::RectTransform& target);
// Where a world point falls on the screen of camera, 0 to 1 across from the bottom left.
engine::Vector2 CalculateHud2DPosition(const engine::camera::Camera& camera, engine::Vector3 point);
// Anchors rect beside a world point, seen by the scene's main camera, offset world units along
// the camera's right or up: Left sits right of it, Right left of it, Down above it, Up below it.
// Without a main camera nothing moves.
void SetPositionBy3DPosition(engine::RectTransform& rect, engine::Vector3 position, float offset,
                             PointDirection direction);
// Anchors rect beside a world point on the first side with room on screen (right, left, above,
// below), else on the side with the most room, and turns rotateObject's arrow towards the point.
void SetPositionBy3DPosition(engine::RectTransform& rect, engine::Vector3 position, float offset,
                             engine::GameObject& rotateObject);
// Changes the pivot without moving the rect.
void SetPivot(engine::RectTransform& rect, engine::Vector2 pivot);

} // namespace UiRectExtension
