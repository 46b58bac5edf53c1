/*
 * Checks small interface helpers on a canvas built by hand: the path text of a node, the image
 * adapter, a scroll strip nested in a list, and a list that opens at its bottom. The scroll tests
 * hand pointer events straight to the strip, which decides from the start of a drag whether it or
 * the list around it moves.
 */
#include "tests/engine/ui/UiTestSupport.h"

#include "core/data/GameContstansHolder_SO.h"
#include "core/data/ShippedContent.h"
#include "ui/shell/widgets/ObjectPathExtensions.h"
#include "ui/shell/widgets/ScrollViews.h"
#include "ui/shell/widgets/SpriteSetterAdapter.h"

namespace {

struct WidgetsTest : uitest::UiFixture {
    engine::GameObject& canvas = MakeCanvas("Canvas");
};

TEST_F(WidgetsTest, APathNamesTheNodeFirstAndEachParentOutward) {
    engine::GameObject& button = MakeNode("Button", canvas, {}, {100, 40});
    engine::GameObject& text = MakeNode("Text", button, {}, {100, 40});
    EXPECT_EQ(ObjectPathExtensions::GetPath(&Rt(text)), "Text<Button<Canvas");
    EXPECT_EQ(ObjectPathExtensions::GetPath(&Rt(canvas)), "Canvas");
    // A null node gives an empty path, so a caller may pass one.
    EXPECT_EQ(ObjectPathExtensions::GetPath(nullptr), "");
}

TEST_F(WidgetsTest, AnImageAdapterWritesTheSpriteAndTheGreyScaleMaterial) {
    // The shipped content is put in use before the constants holder is asked for its grey-scale
    // material.
    ShippedContent::Use();
    engine::Image& image = *MakeImage("Card", canvas, {}, {100, 100}).GetComponent<engine::Image>();
    ImageAdapter adapter(&image);
    adapter.SetSprite("Portrait");
    EXPECT_EQ(image.sprite, "Portrait");
    EXPECT_EQ(adapter.sprite(), "Portrait");
    adapter.SetIsGrayScale(true);
    EXPECT_EQ(image.material, GameContstansHolder_SO::Instance().UiGrayScaleMaterial());
    // Without this check, an empty material name would let the comparison above pass with nothing
    // set.
    EXPECT_FALSE(image.material.empty());
    adapter.SetIsGrayScale(false);
    EXPECT_EQ(image.material, "");
}

// A vertical list (view 540 x 400, content 1200 high) holding a horizontal strip (view 540 x 100,
// content 1500 wide).
struct ScrollViewsTest : WidgetsTest {
    engine::GameObject& list = MakeNode("List", canvas, {0, 100}, {540, 400});
    // -800 is the whole scroll range, 1200 - 400, so the list starts at one end and has room to
    // move.
    engine::GameObject& listContent = MakeNode("Content", list, {0, -800}, {540, 1200});
    engine::ScrollRect& outer = AddScroll<engine::ScrollRect>(list, listContent, false, true);
    engine::GameObject& strip = MakeNode("Strip", listContent, {0, 1000}, {540, 100});
    engine::GameObject& stripContent = MakeNode("Content", strip, {}, {1500, 100});
    // The strip allows both axes, so an upright drag reaches the list by the strip's own choice
    // and not because that axis is switched off.
    NestedScrollView& nested = AddScroll<NestedScrollView>(strip, stripContent, true, true);

    template <class View>
    static View& AddScroll(engine::GameObject& node, engine::GameObject& content, bool horizontal, bool vertical) {
        auto& view = node.AddComponent<View>();
        view.content = &Rt(content);
        view.horizontal = horizontal;
        view.vertical = vertical;
        return view;
    }
    // A drag from press to each point in turn, as the event system delivers it.
    void Drag(engine::Vector2 press, std::initializer_list<engine::Vector2> points) {
        engine::PointerEventData data;
        data.pressPosition = data.position = press;
        auto moveTo = [&](engine::Vector2 p) {
            // The delta is taken before the position is overwritten, since it needs the old one.
            data.delta = p - data.position;
            data.position = p;
        };
        // The drag begins at the first point, so its direction from the press is already known.
        // The loop then delivers that point once more, with a delta of zero.
        moveTo(*points.begin());
        nested.OnBeginDrag(data);
        for (engine::Vector2 p : points) {
            moveTo(p);
            nested.OnDrag(data);
        }
        nested.OnEndDrag(data);
    }
};

TEST_F(ScrollViewsTest, AnUprightDragGoesToTheOuterListAndASidewaysOneScrollsTheStrip) {
    list.AddComponent<NestedScrollViewInner>().mScrollTest = &nested;
    list.GetComponent<NestedScrollViewInner>()->Start(); // the list tells the strip it encloses it
    ASSERT_EQ(nested.mOutterScroll.Get(), &outer);

    const engine::Vector2 listBefore = Rt(listContent).anchoredPosition, stripBefore = Rt(stripContent).anchoredPosition;
    // The first move is 2 across and 10 up, so the drag counts as upright and keeps going to the
    // list.
    Drag({270, 300}, {{272, 310}, {275, 360}});
    EXPECT_FALSE(nested.IsDraggingSide()) << "cleared at the end of the drag";
    EXPECT_NE(Rt(listContent).anchoredPosition.y, listBefore.y) << "the list moved";
    EXPECT_EQ(Rt(stripContent).anchoredPosition, stripBefore) << "the strip did not, though it scrolls upright too";

    const engine::Vector2 listAfter = Rt(listContent).anchoredPosition;
    // Here the first move is 10 to the left and 2 up, which makes it the strip's drag.
    Drag({400, 300}, {{390, 302}, {300, 305}});
    EXPECT_LT(Rt(stripContent).anchoredPosition.x, stripBefore.x) << "a sideways drag scrolls the strip";
    EXPECT_EQ(Rt(listContent).anchoredPosition, listAfter);
}

TEST_F(ScrollViewsTest, AnInverseListStartsAtItsBottomEachTimeItIsEnabled) {
    list.SetActive(false);
    // Added while the list is inactive, so that the next line is the first time it is enabled.
    list.AddComponent<InverseVerticalScrollRect>();
    list.SetActive(true);
    EXPECT_NEAR(outer.normalizedPosition().y, 0, 1e-4);
    // Moves the list to its top, 1 on a scale where 0 is the bottom, so the second enabling has
    // something to undo.
    outer.SetNormalizedPosition({0, 1});
    list.SetActive(false);
    list.SetActive(true);
    EXPECT_NEAR(outer.normalizedPosition().y, 0, 1e-4);
}

} // namespace
