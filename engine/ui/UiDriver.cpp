#include "engine/ui/UiDriver.h"

#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

#include <stdexcept>
#include <string>

namespace engine {

GameObject& UiDriver::NodeAt(std::string_view path) const {
    GameObject* node = scene_.Find(path);
    if (!node || !node->GetComponent<RectTransform>())
        throw std::invalid_argument("no UI node at " + std::string(path));
    return *node;
}

Vector2 UiDriver::CenterOf(std::string_view path) const {
    return NodeAt(path).GetComponent<RectTransform>()->ScreenCenter();
}

bool UiDriver::IsShown(std::string_view path) const {
    const GameObject* node = scene_.Find(path);
    if (!node || !node->activeInHierarchy()) return false;
    for (const GameObject* o = node; o; o = o->parent())
        if (const auto* canvas = o->GetComponent<Canvas>()) return canvas->IsShown();
    return true;
}

bool UiDriver::Press(std::string_view path) {
    const GameObject& node = NodeAt(path);
    const Vector2 at = node.GetComponent<RectTransform>()->ScreenCenter();
    bool landed = false;
    for (const GameObject* o = events_.Raycast(at); o && !landed; o = o->parent()) landed = o == &node;
    events_.PointerDown(pointerId_, at);
    events_.PointerUp(pointerId_, at);
    return landed;
}

void UiDriver::Drag(std::string_view path, Vector2 screenDelta, int steps) {
    const Vector2 from = CenterOf(path);
    if (steps < 1) steps = 1;
    events_.PointerDown(pointerId_, from);
    for (int i = 1; i <= steps; ++i) events_.PointerMove(pointerId_, from + screenDelta * (static_cast<float>(i) / steps));
    events_.PointerUp(pointerId_, from + screenDelta);
}

} // namespace engine
