/*
 * Turns a screen point into a scene object through the installed ray cast, then climbs its parents
 * to find something selectable.
 */
#include "engine/input/ObjectPicker.h"

#include "engine/core/GameObject.h"
#include "engine/input/SelectableObject.h"

namespace engine::input {

GameObject* ObjectPicker::PickAt(Vector2 screenPosition) const {
    return raycast_ ? raycast_(screenPosition) : nullptr;
}

SelectableObject* ObjectPicker::SelectAt(Vector2 screenPosition) const {
    // The nearest selectable decides alone: if its Select refuses, the result is null and no
    // higher parent is tried.
    for (GameObject* o = PickAt(screenPosition); o; o = o->parent())
        if (auto* selectable = o->GetComponent<SelectableObject>()) return selectable->Select() ? selectable : nullptr;
    return nullptr;
}

} // namespace engine::input
