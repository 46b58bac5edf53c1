#pragma once

#include "engine/core/Component.h"
#include "engine/ui/LayoutSizes.h"

#include <vector>

namespace engine {

class RectTransform;

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

enum class ChildAlignment {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

// Base of the components that place their node's children. The layout pass first asks every
// group for its sizes, children before parents, then lets each place its children, parents first.
// Children that are inactive or ignore layout take no part; a disabled group leaves them where
// they were.
class LayoutGroup : public Component {
public:
    LayoutGroup();
    ~LayoutGroup() override;

    Padding padding;
    ChildAlignment childAlignment = ChildAlignment::UpperLeft;

    // Sizes the group needs along axis, as computed by the last CalculateSizes.
    LayoutSizes sizes(int axis) const { return sizes_[axis]; }

    virtual void CalculateSizes() = 0;
    virtual void Arrange() = 0;

    // Every layout group in existence, in creation order (for the layout pass).
    static const std::vector<LayoutGroup*>& All() { return all_; }

protected:
    // Fraction of the spare room before the children along axis (x from the left, y from the top).
    float AlignmentFraction(int axis) const;
    float PaddingBefore(int axis) const { return axis == 0 ? padding.left : padding.top; }
    float PaddingTotal(int axis) const { return axis == 0 ? padding.left + padding.right : padding.top + padding.bottom; }
    RectTransform* OwnRect() const;
    int ChildCount() const;

    LayoutSizes sizes_[2];

private:
    static inline std::vector<LayoutGroup*> all_;
};

} // namespace engine
