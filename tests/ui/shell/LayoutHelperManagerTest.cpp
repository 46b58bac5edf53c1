/*
 * Checks when a layout group and a content-size fitter are switched on and off by a manager
 * component, judging mostly by the sizes that a layout pass leaves behind. The fixture attaches
 * the layout system to a frame loop, so an ordinary layout needs a frame to be run; only the
 * manual rebuild gives its result without one. A changed row height is the probe: the list's
 * height follows it only if a layout really ran. The last test looks at the scene search that
 * reports layout objects lacking a manager.
 */
#include "ui/shell/FindLayoutObjectsWithoutLayoutHelper.h"
#include "ui/shell/LayoutHelperManager.h"
#include "ui/shell/PanelTree.h"

#include "engine/core/Loop.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutSystem.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

namespace {

// A list with a vertical layout group and a content-size fitter under a shown canvas, laid out by
// the frame loop's layout pass.
struct LayoutHelperManagerTest : ::testing::Test {
    // The order of these members matters: the loop and the layout system take the scene, and each
    // object further down is built from one above it.
    engine::Scene scene;
    engine::Loop loop{scene, [] { return 0.0; }};
    engine::LayoutSystem layout{scene};
    engine::GameObject& root = scene.CreateGameObject("UI");
    engine::GameObject& canvas = PanelTree::Root(root, "Panel", 0);
    engine::GameObject& list = PanelTree::Placed(canvas, "List", {0.5f, 0.5f}, {200, 10});
    engine::VerticalLayoutGroup& group = list.AddComponent<engine::VerticalLayoutGroup>();
    engine::ContentSizeFitter& fitter = list.AddComponent<engine::ContentSizeFitter>();
    std::vector<engine::LayoutElement*> rows;

    LayoutHelperManagerTest() {
        engine::Screen::SetSize(540, 960);
        layout.Attach(loop);
        canvas.GetComponent<engine::Canvas>()->SetEnabled(true);
        fitter.verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
        // Rows start 10 high but prefer 50, so a laid-out list is 3 x 50 = 150 high instead of its
        // initial 10.
        for (int i = 0; i < 3; ++i) {
            auto& row = PanelTree::Placed(list, "Row" + std::to_string(i), {0, 1}, {200, 10});
            auto& element = row.AddComponent<engine::LayoutElement>();
            element.preferredHeight = 50;
            rows.push_back(&element);
        }
    }

    void Frame() { loop.RunFrame(1.0f / 60); }
    float ListHeight() const { return list.GetComponent<engine::RectTransform>()->size().y; }
    // Positive when row a lies above row b, as screen y grows upwards.
    float RowGap(int a, int b) const {
        return rows[a]->gameObject().GetComponent<engine::RectTransform>()->ScreenCenter().y -
               rows[b]->gameObject().GetComponent<engine::RectTransform>()->ScreenCenter().y;
    }
};

TEST_F(LayoutHelperManagerTest, LayoutComponentsWorkForTheOneFrameOfAnEnableOrARefresh) {
    auto& manager = list.AddComponent<LayoutHelperManager>(); // after the components it switches
    EXPECT_TRUE(group.enabled() && fitter.enabled());
    Frame();
    EXPECT_FALSE(group.enabled() || fitter.enabled()) << "off again at the end of the frame";
    EXPECT_FLOAT_EQ(ListHeight(), 150);
    // Neighbouring centres are 50 apart, so rows 0 and 2 are two steps, or 100, apart.
    EXPECT_FLOAT_EQ(RowGap(0, 2), 100) << "the children keep their computed places";

    // Nothing picks this height up until the refresh below, after which the list is 50 + 80 + 50 =
    // 180 high.
    rows[1]->preferredHeight = 80;
    Frame();
    EXPECT_FLOAT_EQ(ListHeight(), 150) << "no layout while the components are off";

    manager.RefreshElements();
    Frame();
    EXPECT_FLOAT_EQ(ListHeight(), 180);
    EXPECT_FALSE(group.enabled() || fitter.enabled());
}

TEST_F(LayoutHelperManagerTest, ManualManagerWaitsForItsOwnerAndImmediateRebuildIsFinalAtOnce) {
    group.SetEnabled(false);
    fitter.SetEnabled(false);
    // The list is inactive while the manager is added, so that the manual flag is already set when
    // the manager is first enabled.
    list.SetActive(false);
    auto& listManager = list.AddComponent<LayoutHelperManager>();
    listManager.dealWithLayoutsManually = true;
    list.SetActive(true);
    EXPECT_FALSE(group.enabled() || fitter.enabled()) << "enabling a manual node lays nothing out";

    rows[0]->preferredHeight = 70;
    // No frame runs between this call and the check, so 70 + 50 + 50 = 170 can only come from the
    // call itself.
    listManager.BuildLayoutImmediately();
    EXPECT_FLOAT_EQ(ListHeight(), 170) << "sizes are final on return";
    EXPECT_FALSE(group.enabled() || fitter.enabled());
}

TEST_F(LayoutHelperManagerTest, SwitchingOffAnInactiveNodeLeavesItsComponentsOn) {
    auto& manager = list.AddComponent<LayoutHelperManager>();
    Frame();
    // The frame above has switched the components off; they are turned on again here so that the
    // later switch-off has something to leave alone.
    manager.EnableElements(true);
    list.SetActive(false);
    manager.SetLayoutGroupsActive(false);
    Frame();
    EXPECT_TRUE(group.enabled() && fitter.enabled()) << "they stay as they were until the next refresh";

    list.SetActive(true); // the enable lays out once and switches them off
    Frame();
    EXPECT_FALSE(group.enabled() || fitter.enabled());
}

TEST_F(LayoutHelperManagerTest, DevelopmentAidListsLayoutComponentsWithoutAManager) {
    auto& grid = PanelTree::Placed(canvas, "Grid", {0, 0}, {10, 10});
    grid.AddComponent<engine::GridLayoutGroup>();
    grid.AddComponent<engine::LayoutElement>(); // layout elements are not checked
    // The list is reported twice because it carries both a fitter and a vertical group, while the
    // grid object appears once.
    EXPECT_EQ(FindLayoutObjectsWithoutLayoutHelper::FindObjects(scene),
              (std::vector<std::string>{"/UI/Panel/List", "/UI/Panel/Grid", "/UI/Panel/List"}))
        << "fitters first, then grids, horizontal and vertical groups";
    // One manager on the object removes both of its entries.
    list.AddComponent<LayoutHelperManager>();
    EXPECT_EQ(FindLayoutObjectsWithoutLayoutHelper::FindObjects(scene), (std::vector<std::string>{"/UI/Panel/Grid"}));
}

} // namespace
