/*
 * Raises onSelected for a pick, unless the component is inactive or disabled.
 */
#include "engine/input/SelectableObject.h"

namespace engine::input {

bool SelectableObject::Select() {
    if (!isActiveAndEnabled()) return false;
    onSelected.Raise(*this);
    return true;
}

} // namespace engine::input
