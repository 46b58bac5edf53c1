#pragma once

#include "engine/camera/Lens.h"
#include "engine/camera/Matrix4x4.h"
#include "engine/camera/Ray.h"
#include "engine/core/Component.h"
#include "engine/ui/Vector2.h"

#include <cstdint>

namespace engine {
class Scene;
}

namespace engine::camera {

class RenderTexture;

// A real camera: what the screen shows is drawn from its object's world position and rotation
// (looking along its +z) through its lens. Screen points are pixels of engine::Screen with the
// origin at the bottom left, as the input feed gives them.
class Camera : public Component {
public:
    Lens lens;
    // Objects have no layers: 0 draws no scene geometry (the screen is only cleared), any other
    // value draws everything.
    std::uint32_t cullingMask = ~0u;
    // Draws into this texture instead of the screen while set (not owned).
    RenderTexture* targetTexture = nullptr;

    // The camera the game looks through: the first live one tagged "MainCamera", else the first
    // live one of the scene; none when the scene has no live camera. A camera drawing into a
    // texture is never the main one.
    static Camera* Main(const Scene& scene);

    // From the near plane through the screen point, in world space.
    Ray ScreenPointToRay(Vector2 screenPoint) const;
    // The world point at depth units in front of the camera under the screen point.
    Vector3 ScreenToWorldPoint(Vector2 screenPoint, float depth) const;
    // Screen pixels of a world point; z is its depth in front of the camera (negative behind).
    Vector3 WorldToScreenPoint(Vector3 worldPoint) const;

    // World to OpenGL eye space for this camera.
    Matrix4x4 ViewMatrix() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    // The camera-space direction (z = 1) through a screen point.
    Vector3 DirectionThrough(Vector2 screenPoint) const;
};

} // namespace engine::camera
