#pragma once

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Vector2.h"

namespace engine {

// Places the children in cells of one size, row by row from the top left; the block of cells
// is aligned in the node by the child alignment.
class GridLayoutGroup final : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 cellSize{100, 100};
    Vector2 spacing;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void CalculateSizes() override;
    void Arrange() override;

private:
    // Columns for n children in a node of the given width.
    int Columns(int n, float width) const;
};

} // namespace engine
