#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

// Lines the children up along one axis in sibling order, with spacing between them. With
// control child size it sets their sizes (from min towards preferred as room allows, the rest
// shared by flexible size); force expand makes every child flexible on that axis.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childControlWidth = true;
    bool childControlHeight = true;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;

    void CalculateSizes() override;
    void Arrange() override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(int axis) : axis_(axis) {}

private:
    bool Controls(int axis) const { return axis == 0 ? childControlWidth : childControlHeight; }
    bool ForceExpands(int axis) const { return axis == 0 ? childForceExpandWidth : childForceExpandHeight; }
    LayoutSizes ChildSizes(const GameObject& child, int axis) const;
    void ArrangeAlong();
    void ArrangeAcross();

    int axis_;
};

class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(0) {}
};

class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(1) {}
};

} // namespace engine
