#include "engine/ui/EventSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasOrder.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// The first component implementing H on node or above it; only live components unless anyState.
template <typename H>
Component* FindHandler(GameObject* node, bool anyState = false) {
    for (GameObject* o = node; o; o = o->parent())
        for (const auto& c : o->components())
            if (dynamic_cast<H*>(c.get()) && (anyState || c->isActiveAndEnabled())) return c.get();
    return nullptr;
}

// Masks the point is outside of and groups that let pointers through hide a node and its subtree.
bool PassesNode(const GameObject& node, Vector2 point) {
    if (const auto* mask = node.GetComponent<Mask>(); mask && mask->enabled())
        if (const auto* rt = node.GetComponent<RectTransform>(); rt && !rt->ContainsCanvasPoint(point)) return false;
    if (const auto* group = node.GetComponent<CanvasGroup>(); group && group->enabled() && !group->blocksRaycasts)
        return false;
    return true;
}

bool Raycasts(const Canvas& canvas) {
    const auto* raycaster = canvas.gameObject().GetComponent<GraphicRaycaster>();
    return raycaster && raycaster->enabled();
}

using CanvasOrder::SortsAlone;

// Walks topmost first. raycasting: the nearest canvas has an enabled raycaster, so its graphics count.
GameObject* HitInCanvas(GameObject& node, Vector2 point, bool entry, bool raycasting) {
    if (!node.activeSelf()) return nullptr;
    if (!entry)
        if (const auto* nested = node.GetComponent<Canvas>()) {
            if (SortsAlone(*nested) || !nested->enabled()) return nullptr; // its own entry, or hidden
            raycasting = Raycasts(*nested);
        }
    if (!PassesNode(node, point)) return nullptr;
    const auto& children = node.children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (GameObject* hit = HitInCanvas(**it, point, false, raycasting)) return hit;
    const auto* rt = node.GetComponent<RectTransform>();
    if (!raycasting || !rt) return nullptr;
    for (const auto& c : node.components())
        if (const auto* g = dynamic_cast<const Graphic*>(c.get()); g && g->enabled() && g->raycastTarget)
            if (rt->ContainsCanvasPoint(point)) return &node;
    return nullptr;
}

} // namespace

EventSystem::EventSystem(Scene& scene) : scene_(scene) {}

EventSystem::Pointer* EventSystem::PointerAt(int pointerId) {
    return pointerId >= 0 && pointerId < kMaxPointers ? &pointers_[static_cast<std::size_t>(pointerId)] : nullptr;
}

bool EventSystem::IsPressed(int pointerId) const {
    return pointerId >= 0 && pointerId < kMaxPointers && pointers_[static_cast<std::size_t>(pointerId)].down;
}

void EventSystem::CollectCanvases() { CanvasOrder::CollectShown(scene_, canvases_); }

GameObject* EventSystem::Raycast(Vector2 screenPosition) {
    CollectCanvases();
    for (auto it = canvases_.rbegin(); it != canvases_.rend(); ++it) {
        Canvas& canvas = **it;
        const float k = canvas.scaleFactor();
        const Vector2 point = screenPosition / (k > 0 ? k : 1);
        bool passes = true;
        for (const GameObject* o = canvas.gameObject().parent(); o && passes; o = o->parent())
            passes = PassesNode(*o, point);
        if (!passes) continue;
        if (GameObject* hit = HitInCanvas(canvas.gameObject(), point, true, Raycasts(canvas))) return hit;
    }
    return nullptr;
}

GameObject* EventSystem::PointerDown(int pointerId, Vector2 screenPosition) {
    Pointer* p = PointerAt(pointerId);
    if (!p) return nullptr;
    if (p->down) PointerUp(pointerId, screenPosition); // a lost release: close the old press first
    GameObject* hit = Raycast(screenPosition);
    Component* press = FindHandler<PointerDownHandler>(hit);
    if (!press) press = FindHandler<PointerClickHandler>(hit);
    GameObject* pressNode = press ? &press->gameObject() : nullptr;

    p->down = true;
    p->data = PointerEventData{pointerId, screenPosition, screenPosition, {}, pressNode, false};
    p->pressNode = pressNode;
    p->dragHandler = FindHandler<DragHandler>(hit);
    p->eligibleForClick = true;
    if (press)
        if (auto* h = dynamic_cast<PointerDownHandler*>(press)) h->OnPointerDown(p->data);
    return pressNode;
}

void EventSystem::PointerMove(int pointerId, Vector2 screenPosition) {
    Pointer* p = PointerAt(pointerId);
    if (!p || !p->down) return;
    p->data.delta = screenPosition - p->data.position;
    p->data.position = screenPosition;
    Component* handler = p->dragHandler.Get();
    if (!handler) return;
    auto* drag = dynamic_cast<DragHandler*>(handler);
    if (!p->data.dragging) {
        if ((screenPosition - p->data.pressPosition).Length() < dragThreshold) return;
        p->data.dragging = true;
        p->eligibleForClick = false;
        drag->OnBeginDrag(p->data);
    }
    drag->OnDrag(p->data);
}

void EventSystem::PointerUp(int pointerId, Vector2 screenPosition) {
    Pointer* p = PointerAt(pointerId);
    if (!p || !p->down) return;
    p->down = false;
    p->data.delta = screenPosition - p->data.position;
    p->data.position = screenPosition;
    GameObject* pressNode = p->pressNode.Get();
    p->data.pressTarget = pressNode;
    if (pressNode)
        if (auto* h = dynamic_cast<PointerUpHandler*>(FindHandler<PointerUpHandler>(pressNode, true))) h->OnPointerUp(p->data);
    if (pressNode && p->eligibleForClick) {
        Component* click = FindHandler<PointerClickHandler>(Raycast(screenPosition));
        if (click && &click->gameObject() == pressNode) dynamic_cast<PointerClickHandler*>(click)->OnPointerClick(p->data);
    }
    if (p->data.dragging)
        if (auto* drag = dynamic_cast<DragHandler*>(p->dragHandler.Get())) drag->OnEndDrag(p->data);
    p->pressNode = {};
    p->dragHandler = {};
    p->data.dragging = false;
}

} // namespace engine
