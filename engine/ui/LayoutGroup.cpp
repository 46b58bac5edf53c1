#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {

LayoutGroup::LayoutGroup() { all_.push_back(this); }
LayoutGroup::~LayoutGroup() { std::erase(all_, this); }

float LayoutGroup::AlignmentFraction(int axis) const {
    const int a = static_cast<int>(childAlignment);
    return (axis == 0 ? a % 3 : a / 3) * 0.5f;
}

RectTransform* LayoutGroup::OwnRect() const { return gameObject().GetComponent<RectTransform>(); }

int LayoutGroup::ChildCount() const {
    int n = 0;
    for (const GameObject* child : gameObject().children())
        if (TakesPartInLayout(*child)) ++n;
    return n;
}

} // namespace engine
