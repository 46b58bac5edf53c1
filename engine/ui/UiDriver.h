#pragma once

#include "engine/ui/Vector2.h"

#include <string_view>

namespace engine {

class EventSystem;
class GameObject;
class Scene;

// Works the UI of headless runs the way a finger would: it finds a node by its scene path and
// sends pointer input at its centre through the event system, so covered or hidden controls
// behave as they would for a player.
class UiDriver {
public:
    UiDriver(Scene& scene, EventSystem& events, int pointerId = 0)
        : scene_(scene), events_(events), pointerId_(pointerId) {}

    // Presses and releases at the centre of the node at path. True when the press landed on that
    // node or something inside it. An unknown path is std::invalid_argument.
    bool Press(std::string_view path);
    // Drags from the node's centre by screenDelta pixels in steps moves.
    void Drag(std::string_view path, Vector2 screenDelta, int steps = 10);
    Vector2 CenterOf(std::string_view path) const;
    // True when an object is at path, active in the hierarchy and, inside a canvas, drawn by it.
    bool IsShown(std::string_view path) const;

private:
    GameObject& NodeAt(std::string_view path) const;

    Scene& scene_;
    EventSystem& events_;
    int pointerId_;
};

} // namespace engine
