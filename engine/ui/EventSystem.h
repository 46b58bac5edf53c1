#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/PointerEvents.h"

#include <array>
#include <vector>

namespace engine {

class Canvas;
class GameObject;
class Scene;

// Routes pointer input (screen pixels, origin at the bottom left) to the UI of a scene.
// A press hit-tests the shown canvases topmost first by sorting layer, then order, then
// hierarchy (a nested canvas that does not override sorting is drawn in its parent's hierarchy
// order); graphics count only where their nearest canvas has an enabled GraphicRaycaster. The
// first raycast-target graphic under the point takes it, so whatever it covers gets nothing. Canvas groups that do not block raycasts and
// masks the point is outside of hide their subtrees. The pointer-down goes to the first handler
// on the hit node or above it; pointer-up always goes to the node that took the pointer-down,
// wherever it is released and even if it was hidden meanwhile; a click follows only when the
// release hits that same node and the pointer was not dragged. Moving past dragThreshold
// starts a drag on the drag handler found at the press.
class EventSystem {
public:
    static constexpr int kMaxPointers = 10;

    explicit EventSystem(Scene& scene);

    float dragThreshold = 10; // pixels

    // Returns the node that took the press, or nullptr.
    GameObject* PointerDown(int pointerId, Vector2 screenPosition);
    void PointerMove(int pointerId, Vector2 screenPosition);
    void PointerUp(int pointerId, Vector2 screenPosition);

    // The node of the topmost raycast-target graphic under the point, or nullptr.
    GameObject* Raycast(Vector2 screenPosition);
    bool IsPointerOverUi(Vector2 screenPosition) { return Raycast(screenPosition) != nullptr; }
    bool IsPressed(int pointerId) const;

private:
    struct Pointer {
        bool down = false;
        PointerEventData data;
        Handle<GameObject> pressNode;
        Handle<Component> dragHandler;
        bool eligibleForClick = false;
    };

    Pointer* PointerAt(int pointerId);
    void CollectCanvases();

    Scene& scene_;
    std::array<Pointer, kMaxPointers> pointers_;
    std::vector<Canvas*> canvases_; // reused by every hit test
};

} // namespace engine
