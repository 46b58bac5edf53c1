#include "UiTestSupport.h"

namespace {

struct HookCounter : engine::Component {
    int enables = 0, disables = 0;
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }
};

struct UiCanvasTest : uitest::UiFixture {};

TEST_F(UiCanvasTest, SwitchingACanvasNeverFiresItsChildrenEnableHooks) {
    auto& canvas = MakeCanvas("Panel");
    auto& nested = MakeCanvas("Inner", 0, &canvas);
    auto& child = MakeNode("Child", canvas, {}, {10, 10});
    auto& deep = MakeNode("Deep", nested, {}, {10, 10});
    auto& a = child.AddComponent<HookCounter>();
    auto& b = deep.AddComponent<HookCounter>();
    auto& panel = *canvas.GetComponent<engine::Canvas>();

    for (bool on : {false, true, false}) {
        panel.SetEnabled(on);
        EXPECT_EQ(panel.IsShown(), on);
        EXPECT_EQ(nested.GetComponent<engine::Canvas>()->IsShown(), on);
    }
    EXPECT_EQ(a.enables, 1);
    EXPECT_EQ(a.disables, 0);
    EXPECT_EQ(b.enables, 1);
    EXPECT_TRUE(child.activeInHierarchy()); // hidden, not deactivated

    canvas.SetActive(false); // deactivating the node does run them
    EXPECT_EQ(a.disables, 1);
}

} // namespace
