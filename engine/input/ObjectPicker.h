#pragma once

#include "engine/ui/Vector2.h"

#include <functional>
#include <utility>

namespace engine {
class GameObject;
}

namespace engine::input {

class SelectableObject;

// Finds the scene object under a screen point. The ray cast itself belongs to the physics layer,
// which hands its query in as a callback; until it does, nothing is ever under a finger.
class ObjectPicker {
public:
    // The first object whose collider a ray from the camera through the screen point hits, or null.
    using ScreenRaycast = std::function<GameObject*(Vector2 screenPosition)>;

    void SetRaycast(ScreenRaycast raycast) { raycast_ = std::move(raycast); }

    GameObject* PickAt(Vector2 screenPosition) const;
    // Selects the nearest selectable on the picked object or above it; the one selected, or null.
    SelectableObject* SelectAt(Vector2 screenPosition) const;

private:
    ScreenRaycast raycast_;
};

} // namespace engine::input
