#include "engine/ui/GridLayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

int GridLayoutGroup::Columns(int n, float width) const {
    const int count = std::max(1, constraintCount);
    switch (constraint) {
    case Constraint::FixedColumnCount: return count;
    case Constraint::FixedRowCount: return std::max(1, (n + count - 1) / count);
    case Constraint::Flexible: break;
    }
    const float room = width - PaddingTotal(0) + spacing.x;
    const float step = cellSize.x + spacing.x;
    return std::max(1, step > 0 ? static_cast<int>(std::floor(room / step + 1e-4f)) : 1);
}

void GridLayoutGroup::CalculateSizes() {
    const int n = ChildCount();
    auto extent = [](int cells, float cell, float gap) { return cells > 0 ? cells * cell + (cells - 1) * gap : 0.0f; };

    int preferredColumns = 1, minColumns = 1;
    if (constraint == Constraint::Flexible) {
        preferredColumns = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n)))));
    } else {
        preferredColumns = minColumns = Columns(n, 0);
    }
    sizes_[0] = {PaddingTotal(0) + extent(minColumns, cellSize.x, spacing.x),
                 PaddingTotal(0) + extent(preferredColumns, cellSize.x, spacing.x), 0};

    const float width = OwnRect() ? OwnRect()->size().x : 0;
    const int columns = Columns(n, width);
    const int rows = n > 0 ? (n + columns - 1) / columns : 0;
    const float height = PaddingTotal(1) + extent(rows, cellSize.y, spacing.y);
    sizes_[1] = {height, height, 0};
}

void GridLayoutGroup::Arrange() {
    const RectTransform* own = OwnRect();
    if (!own) return;
    const int n = ChildCount();
    if (n == 0) return;
    const Vector2 size = own->size();
    const int columns = Columns(n, size.x);
    const int usedColumns = std::min(columns, n);
    const int rows = (n + columns - 1) / columns;
    const float blockWidth = usedColumns * cellSize.x + (usedColumns - 1) * spacing.x;
    const float blockHeight = rows * cellSize.y + (rows - 1) * spacing.y;
    const float left = padding.left + (size.x - PaddingTotal(0) - blockWidth) * AlignmentFraction(0);
    const float top = padding.top + (size.y - PaddingTotal(1) - blockHeight) * AlignmentFraction(1);

    int i = 0;
    for (GameObject* child : gameObject().children()) {
        if (!TakesPartInLayout(*child)) continue;
        auto& rt = *child->GetComponent<RectTransform>();
        const int column = i % columns, row = i / columns;
        PlaceChildAlongAxis(rt, 0, left + column * (cellSize.x + spacing.x), cellSize.x);
        PlaceChildAlongAxis(rt, 1, top + row * (cellSize.y + spacing.y), cellSize.y);
        ++i;
    }
}

} // namespace engine
