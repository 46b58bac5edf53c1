#pragma once

#include "engine/ui/Vector2.h"

namespace engine {

class GameObject;

// One pointer's state as the event system delivers it; positions in screen pixels.
struct PointerEventData {
    int pointerId = 0;
    Vector2 position;
    Vector2 pressPosition;
    Vector2 delta; // since the previous notice
    GameObject* pressTarget = nullptr; // the node that took the pointer-down
    bool dragging = false;
};

// Interfaces a UI component implements to take pointer notices. The event system looks for the
// handler on the node that was hit and then up its ancestors.
class PointerDownHandler {
public:
    virtual void OnPointerDown(PointerEventData& data) = 0;

protected:
    ~PointerDownHandler() = default;
};

class PointerUpHandler {
public:
    virtual void OnPointerUp(PointerEventData& data) = 0;

protected:
    ~PointerUpHandler() = default;
};

class PointerClickHandler {
public:
    virtual void OnPointerClick(PointerEventData& data) = 0;

protected:
    ~PointerClickHandler() = default;
};

class DragHandler {
public:
    virtual void OnBeginDrag(PointerEventData& data) = 0;
    virtual void OnDrag(PointerEventData& data) = 0;
    virtual void OnEndDrag(PointerEventData& data) = 0;

protected:
    ~DragHandler() = default;
};

} // namespace engine
