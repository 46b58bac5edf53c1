#include "UiTestSupport.h"

#include "engine/core/Loop.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutSystem.h"

#include <string>
#include <vector>

namespace {

using engine::GameObject;
using engine::Vector2;

struct Box {
    float x, y, w, h; // canvas units, bottom-left corner
};

struct LayoutTest : uitest::UiFixture {
    GameObject* canvas = nullptr;
    GameObject* group = nullptr;
    engine::LayoutSystem layout{scene};

    // The group's node spans canvas (0, 0) to (300, 200).
    template <typename G>
    G& MakeGroup() {
        canvas = &MakeCanvas("Canvas");
        group = &MakeNode("Group", *canvas, {0, 0}, {300, 200});
        return group->AddComponent<G>();
    }
    GameObject& Child(const char* name, Vector2 size = {40, 30}) { return MakeNode(name, *group, {}, size); }
    engine::LayoutElement& Element(GameObject& go, float prefW, float prefH, float flexW = -1, float flexH = -1) {
        auto& e = go.AddComponent<engine::LayoutElement>();
        e.preferredWidth = prefW;
        e.preferredHeight = prefH;
        e.flexibleWidth = flexW;
        e.flexibleHeight = flexH;
        return e;
    }
    static Box BoxOf(GameObject& go) {
        auto& rt = Rt(go);
        const engine::Rect r = rt.rect();
        const Vector2 min = rt.LocalToCanvas({r.x, r.y});
        return {min.x, min.y, r.width, r.height};
    }
    static void ExpectBox(GameObject& go, Box expected) {
        const Box b = BoxOf(go);
        EXPECT_NEAR(b.x, expected.x, 1e-3f) << go.name();
        EXPECT_NEAR(b.y, expected.y, 1e-3f) << go.name();
        EXPECT_NEAR(b.w, expected.w, 1e-3f) << go.name();
        EXPECT_NEAR(b.h, expected.h, 1e-3f) << go.name();
    }
};

TEST_F(LayoutTest, HorizontalGroupSharesRoomByPreferredAndFlexibleSizes) {
    auto& h = MakeGroup<engine::HorizontalLayoutGroup>();
    h.padding = {10, 10, 5, 5};
    h.spacing = 10;
    h.childForceExpandWidth = false;
    h.childForceExpandHeight = false;
    auto& a = Child("A");
    auto& b = Child("B");
    auto& c = Child("C");
    Element(a, 50, 20);
    Element(b, 60, 40, 1);
    Element(c, 30, 200, 3, 1);
    layout.Run();
    // Room 280 - 20 spacing = 260 for 140 preferred: 120 spare shared 1:3 by B and C.
    ExpectBox(a, {10, 200 - 5 - 20, 50, 20});
    ExpectBox(b, {70, 200 - 5 - 40, 90, 40});
    ExpectBox(c, {170, 5, 120, 190}); // flexible across: fills the height inside the padding
    EXPECT_FLOAT_EQ(h.sizes(0).preferred, 20 + 20 + 140);
    EXPECT_FLOAT_EQ(h.sizes(1).preferred, 10 + 200);
}

TEST_F(LayoutTest, HorizontalGroupForceExpandAndAlignment) {
    struct Case {
        bool control, expand;
        engine::ChildAlignment alignment;
        Box a, b;
    };
    const Case cases[] = {
        // Controlled and expanded: both get half of the width and the full height.
        {true, true, engine::ChildAlignment::UpperLeft, {0, 0, 150, 200}, {150, 0, 150, 200}},
        // Own sizes, centred as a row: 300 - 80 = 220 spare, 110 before.
        {false, false, engine::ChildAlignment::MiddleCenter, {110, 85, 40, 30}, {150, 85, 40, 30}},
        // Own sizes in expanded slots of 150, each aligned to the right of its slot.
        {false, true, engine::ChildAlignment::LowerRight, {110, 0, 40, 30}, {260, 0, 40, 30}},
    };
    auto& h = MakeGroup<engine::HorizontalLayoutGroup>();
    for (const Case& c : cases) {
        h.childControlWidth = h.childControlHeight = c.control;
        h.childForceExpandWidth = h.childForceExpandHeight = c.expand;
        h.childAlignment = c.alignment;
        auto& a = Child("A");
        auto& b = Child("B");
        layout.Run();
        ExpectBox(a, c.a);
        ExpectBox(b, c.b);
        scene.DestroyImmediate(a);
        scene.DestroyImmediate(b);
    }
}

TEST_F(LayoutTest, VerticalGroupSkipsInactiveAndIgnoredChildren) {
    auto& v = MakeGroup<engine::VerticalLayoutGroup>();
    v.spacing = 5;
    v.childControlHeight = false;
    v.childForceExpandHeight = false;
    auto& a = Child("A");
    auto& gone = Child("Gone");
    auto& free = Child("Free");
    auto& b = Child("B");
    gone.SetActive(false);
    free.AddComponent<engine::LayoutElement>().ignoreLayout = true;
    Rt(free).anchoredPosition = {7, 7};
    layout.Run();
    ExpectBox(a, {0, 170, 300, 30});
    ExpectBox(b, {0, 135, 300, 30}); // closes ranks over the inactive row
    ExpectBox(free, {7, 7, 40, 30});
    EXPECT_FLOAT_EQ(v.sizes(1).preferred, 65);
}

TEST_F(LayoutTest, GridPlacesCellsByConstraint) {
    struct Case {
        engine::GridLayoutGroup::Constraint constraint;
        int count;
        engine::ChildAlignment alignment;
        Box fourth; // where the fourth of five children goes
        float preferredHeight;
    };
    using C = engine::GridLayoutGroup::Constraint;
    const Case cases[] = {
        {C::Flexible, 0, engine::ChildAlignment::UpperLeft, {0, 200 - 40 - 10 - 40, 60, 40}, 90}, // 3 per row
        {C::FixedColumnCount, 2, engine::ChildAlignment::UpperLeft, {70, 200 - 40 - 10 - 40, 60, 40}, 140},
        {C::FixedRowCount, 1, engine::ChildAlignment::UpperCenter, {-65 + 3 * 70, 160, 60, 40}, 40}, // overflows evenly
    };
    auto& grid = MakeGroup<engine::GridLayoutGroup>();
    grid.cellSize = {60, 40};
    grid.spacing = {10, 10};
    Rt(*group).sizeDelta = {210, 200};
    for (const Case& c : cases) {
        grid.constraint = c.constraint;
        grid.constraintCount = c.count;
        grid.childAlignment = c.alignment;
        std::vector<GameObject*> children;
        for (const char* name : {"0", "1", "2", "3", "4"}) children.push_back(&Child(name));
        layout.Run();
        ExpectBox(*children[3], c.fourth);
        EXPECT_FLOAT_EQ(grid.sizes(1).preferred, c.preferredHeight);
        for (GameObject* child : children) scene.DestroyImmediate(*child);
    }
}

TEST_F(LayoutTest, ContentSizeFitterSizesToTheGroupAndRebuildsAtOnce) {
    auto& v = MakeGroup<engine::VerticalLayoutGroup>();
    v.padding = {0, 0, 10, 10};
    v.spacing = 4;
    v.childForceExpandHeight = false;
    auto& fitter = group->AddComponent<engine::ContentSizeFitter>();
    fitter.verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    for (const char* name : {"A", "B", "C"}) Element(Child(name), -1, 50);

    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(Rt(*group));
    EXPECT_FLOAT_EQ(Rt(*group).rect().height, 10 + 50 * 3 + 4 * 2 + 10);

    auto& d = Child("D");
    Element(d, -1, 50);
    // Rebuilding from a child reaches up to the group it sits in.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(Rt(d));
    EXPECT_FLOAT_EQ(Rt(*group).rect().height, 232);
}

TEST_F(LayoutTest, NestedGroupsAreSizedInnermostFirstAndPlacedOutermostFirst) {
    // A column of two rows, each row a group of its own. The rows' groups are made before the
    // column's, so that the order the components were made in cannot stand in for the right one.
    canvas = &MakeCanvas("Canvas");
    group = &MakeNode("Column", *canvas, {0, 0}, {300, 200});
    auto row = [&](const char* name, float cellHeight) {
        GameObject& node = MakeNode(name, *group, {}, {10, 10});
        auto& h = node.AddComponent<engine::HorizontalLayoutGroup>();
        h.childForceExpandWidth = h.childForceExpandHeight = false;
        GameObject& cell = MakeNode(std::string(name) + " cell", node, {}, {10, 10});
        Element(cell, 40, cellHeight);
        return &cell;
    };
    GameObject* top = row("Top", 35);
    GameObject* bottom = row("Bottom", 10);
    auto& column = group->AddComponent<engine::VerticalLayoutGroup>();
    column.spacing = 5;
    column.childForceExpandHeight = false;
    group->AddComponent<engine::ContentSizeFitter>().verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;

    layout.Run();
    // The column fits its rows (35 + 5 + 10) and places them; each row then places its cell in it.
    EXPECT_FLOAT_EQ(Rt(*group).rect().height, 50);
    ExpectBox(*top, {0, 15, 40, 35});
    ExpectBox(*bottom, {0, 0, 40, 10});
}

TEST_F(LayoutTest, OnlyActiveTreesUnderACanvasAreLaidOut) {
    auto& v = MakeGroup<engine::VerticalLayoutGroup>();
    v.childForceExpandHeight = false;
    auto& a = Child("A");
    Element(a, -1, 50);
    // The same layout in a tree that no canvas holds.
    GameObject& loose = scene.CreateGameObject("Loose");
    loose.AddComponent<engine::RectTransform>().sizeDelta = {300, 200};
    loose.AddComponent<engine::VerticalLayoutGroup>().childForceExpandHeight = false;
    auto& looseChild = MakeNode("Loose child", loose, {}, {40, 30});
    Element(looseChild, -1, 50);

    canvas->SetActive(false);
    layout.Run();
    ExpectBox(a, {0, 0, 40, 30});
    canvas->SetActive(true);
    layout.Run();
    ExpectBox(a, {0, 150, 300, 50});
    EXPECT_EQ(Rt(looseChild).sizeDelta, (Vector2{40, 30}));
}

TEST_F(LayoutTest, OnePassPerFrameOnlyThroughEnabledComponents) {
    auto& v = MakeGroup<engine::VerticalLayoutGroup>();
    v.childForceExpandHeight = false;
    auto& a = Child("A");
    Element(a, -1, 50);
    engine::Loop loop(scene, [] { return 0.0; });
    layout.Attach(loop);
    loop.RunFrame(1.0f / 60);
    ExpectBox(a, {0, 150, 300, 50});

    v.SetEnabled(false); // children stay where they were last placed
    Rt(a).anchoredPosition = {3, -3};
    loop.RunFrame(1.0f / 60);
    EXPECT_EQ(Rt(a).anchoredPosition, (Vector2{3, -3}));
    v.SetEnabled(true);
    loop.RunFrame(1.0f / 60);
    ExpectBox(a, {0, 150, 300, 50});
}

} // namespace
