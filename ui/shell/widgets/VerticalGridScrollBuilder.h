#pragma once

#include "engine/ui/ScrollRect.h"
#include "engine/ui/Vector2.h"
#include "ui/shell/LayoutHelperManager.h"

#include <functional>

namespace engine {
class GameObject;
} // namespace engine

// A masked vertical scroll view whose content ("Cards") lays its children out in a grid of fixed
// columns, growing downwards with them; its owner lays it out (the layout helper's manual mode).
namespace VerticalGridScrollBuilder {

struct Grid {
    engine::Vector2 cellSize;
    engine::Vector2 spacing;
    int columns = 1;
    float verticalPadding = 0; // above the first row and below the last
    // Where set, a press on the view outside any cell calls it.
    std::function<void()> onEmptyAreaPressed = {};
};

struct Parts {
    engine::ScrollRect& scroll;
    engine::GameObject& content;
    LayoutHelperManager& layout;
};

// Makes `view` (already placed) the scroll view and adds its content.
Parts Build(engine::GameObject& view, const Grid& grid);

} // namespace VerticalGridScrollBuilder
