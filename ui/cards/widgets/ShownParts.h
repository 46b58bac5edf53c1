#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

// Shows or hides the object of a screen part that may be absent from a build of the screen.
namespace ShownParts {

inline void SetShown(engine::GameObject* node, bool shown) {
    if (node) node->SetActive(shown);
}

inline void SetShown(const engine::Handle<engine::GameObject>& handle, bool shown) { SetShown(handle.Get(), shown); }

template <class T>
void SetShown(const engine::Handle<T>& handle, bool shown) {
    if (T* part = handle.Get()) SetShown(&part->gameObject(), shown);
}

} // namespace ShownParts
