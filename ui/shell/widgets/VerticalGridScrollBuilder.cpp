/*
 * Assembles the scroll view in one pass: the view gets the mask, the optional button and the
 * scrolling, and a child gets the grid with the fitter that sizes it. The result holds references
 * to these objects, so it is usable only while they exist.
 */
#include "ui/shell/widgets/VerticalGridScrollBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "ui/shell/LayoutHelperManager.h"
#include "ui/shell/PanelTree.h"

namespace VerticalGridScrollBuilder {

Parts Build(engine::GameObject& view, const Grid& grid) {
    PanelTree::AddImage(view, {0, 0, 0, 0});
    view.AddComponent<engine::Mask>().showMaskGraphic = false;
    if (grid.onEmptyAreaPressed) view.AddComponent<engine::Button>().onClick.AddListener(grid.onEmptyAreaPressed);
    auto& scroll = view.AddComponent<engine::ScrollRect>();
    scroll.horizontal = false;
    engine::GameObject& cards = view.scene().CreateGameObject("Cards", &view);
    auto& content = cards.AddComponent<engine::RectTransform>();
    // Spans the view's width and hangs from its top edge; with the pivot at the top, added height
    // extends downwards.
    content.anchorMin = {0, 1};
    content.anchorMax = {1, 1};
    content.pivot = {0.5f, 1};
    content.sizeDelta = {0, 0};
    auto& layoutGroup = cards.AddComponent<engine::GridLayoutGroup>();
    layoutGroup.cellSize = grid.cellSize;
    layoutGroup.spacing = grid.spacing;
    layoutGroup.constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    layoutGroup.constraintCount = grid.columns;
    layoutGroup.childAlignment = engine::ChildAlignment::UpperCenter;
    layoutGroup.padding.top = layoutGroup.padding.bottom = grid.verticalPadding;
    // Takes the height from the grid: 7 cells in 3 columns make 3 rows, so 3 cell heights, 2
    // spacings and both paddings.
    cards.AddComponent<engine::ContentSizeFitter>().verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    auto& layout = cards.AddComponent<LayoutHelperManager>();
    layout.dealWithLayoutsManually = true;
    scroll.content = &content;
    return {scroll, cards, layout};
}

} // namespace VerticalGridScrollBuilder
