#include "UiTestSupport.h"

#include "engine/ui/EventSystem.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiDriver.h"

namespace {

using engine::Vector2;

// A vertical list (viewport 300 x 400 at the bottom left) whose content holds a horizontal strip.
struct UiScrollRectTest : uitest::UiFixture {
    engine::EventSystem events{scene};
    engine::UiDriver driver{scene, events};
    engine::ScrollRect* list = nullptr;
    engine::ScrollRect* strip = nullptr;
    engine::RectTransform* listContent = nullptr;
    engine::RectTransform* stripContent = nullptr;
    int listMoves = 0;

    UiScrollRectTest() {
        auto& canvas = MakeCanvas("Canvas");
        auto& listNode = MakeImage("List", canvas, {0, 0}, {300, 400});
        auto& content = MakeNode("Content", listNode, {}, {});
        listContent = &Rt(content);
        listContent->anchorMin = {0, 1};
        listContent->anchorMax = {1, 1};
        listContent->pivot = {0, 1};
        listContent->sizeDelta = {0, 1000};
        list = &listNode.AddComponent<engine::ScrollRect>();
        list->content = listContent;
        list->horizontal = false;
        list->onValueChanged.AddListener([this](Vector2) { ++listMoves; });

        auto& stripNode = MakeNode("Strip", content, {}, {300, 100});
        auto& stripRt = Rt(stripNode);
        stripRt.anchorMin = stripRt.anchorMax = {0, 1};
        stripRt.pivot = {0, 1};
        stripRt.anchoredPosition = {0, -50}; // canvas y 250 to 350
        stripContent = &Rt(MakeImage("Cards", stripNode, {0, 0}, {900, 100}));
        strip = &stripNode.AddComponent<engine::ScrollRect>();
        strip->content = stripContent;
        strip->vertical = false;
    }
};

TEST_F(UiScrollRectTest, DragAlongTheInnerAxisScrollsTheInnerView) {
    driver.Drag("Canvas/List/Content/Strip", {-250, 10});
    EXPECT_FLOAT_EQ(stripContent->anchoredPosition.x, -250);
    EXPECT_FLOAT_EQ(listContent->anchoredPosition.y, 0);
    EXPECT_EQ(listMoves, 0);
}

TEST_F(UiScrollRectTest, DragMostlyAlongTheOuterAxisIsHandedToTheOuterView) {
    driver.Drag("Canvas/List/Content/Strip", {20, 200});
    EXPECT_FLOAT_EQ(listContent->anchoredPosition.y, 200);
    EXPECT_FLOAT_EQ(stripContent->anchoredPosition.x, 0);
    EXPECT_GT(listMoves, 0);

    // Once handed over, the drag stays with the outer view even if it turns sideways.
    events.PointerDown(0, {150, 500});
    EXPECT_EQ(events.Raycast({150, 500})->name(), "Cards");
    events.PointerMove(0, {150, 450});
    events.PointerMove(0, {0, 450});
    events.PointerUp(0, {0, 450});
    EXPECT_FLOAT_EQ(listContent->anchoredPosition.y, 150);
    EXPECT_FLOAT_EQ(stripContent->anchoredPosition.x, 0);
}

TEST_F(UiScrollRectTest, ContentStaysWithinTheViewportEdges) {
    driver.Drag("Canvas/List", {0, 900});
    EXPECT_FLOAT_EQ(listContent->anchoredPosition.y, 600); // the content's bottom at the viewport's
    EXPECT_NEAR(list->normalizedPosition().y, 0, 1e-5f);
    driver.Drag("Canvas/List", {0, -900});
    EXPECT_FLOAT_EQ(listContent->anchoredPosition.y, 0);
    EXPECT_NEAR(list->normalizedPosition().y, 1, 1e-5f);

    list->SetNormalizedPosition({0, 0.5f});
    EXPECT_FLOAT_EQ(listContent->anchoredPosition.y, 300);
}

} // namespace
