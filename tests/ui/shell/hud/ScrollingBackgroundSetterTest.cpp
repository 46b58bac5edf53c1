/*
 * Checks, on a small canvas built by hand, that the setter shows and hides its image as the
 * scrolling background events are raised, changes the material only with the type, and stops
 * answering once disabled.
 */
#include "tests/engine/ui/UiTestSupport.h"

#include "core/data/GameContstansHolder_SO.h"
#include "core/events/UIEventManager.h"
#include "ui/shell/hud/ScrollingBackgroundSetter.h"

namespace {

struct ScrollingBackgroundSetterTest : uitest::UiFixture {
    engine::GameObject& canvas = MakeCanvas("Background");
    engine::Image& image = *MakeCover("Image", canvas).GetComponent<engine::Image>();
    ScrollingBackgroundSetter& setter = canvas.AddComponent<ScrollingBackgroundSetter>();

    // The references are set before Init runs. Closing the background afterwards gives every test
    // a hidden start, whatever Init leaves showing.
    ScrollingBackgroundSetterTest() {
        setter._camera = canvas.GetComponent<engine::Canvas>();
        setter._renderer = &image;
        setter.Init();
        UIEventManager::CloseScrollingBackground();
    }
    static const std::string& MaterialOf(ScrollingBackgroundType type) {
        return GameContstansHolder_SO::Instance().ScrollingBgTypeAndMaterialDict()[type];
    }
    // Takes both the image and its canvas to be enabled, so it turns false as soon as either is
    // off.
    bool Shown() const { return image.enabled() && canvas.GetComponent<engine::Canvas>()->enabled(); }
};

TEST_F(ScrollingBackgroundSetterTest, TheMaterialChangesOnlyWithTheTypeAndTheColourEveryTime) {
    EXPECT_FALSE(Shown());
    const engine::Color blue{0, 0, 1, 1}, red{1, 0, 0, 1};
    UIEventManager::ShowScrollingBackground(blue, ScrollingBackgroundType::Player);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(image.material, MaterialOf(ScrollingBackgroundType::Player));
    EXPECT_EQ(image.color, blue);

    // Overwritten by hand, because writing the same material a second time could not otherwise be
    // told from leaving it alone.
    image.material = "touched";
    UIEventManager::ShowScrollingBackground(red, ScrollingBackgroundType::Player);
    EXPECT_EQ(image.material, "touched") << "the same type keeps its material";
    EXPECT_EQ(image.color, red);

    UIEventManager::ShowScrollingBackground(blue, ScrollingBackgroundType::Milestone);
    EXPECT_EQ(image.material, MaterialOf(ScrollingBackgroundType::Milestone));
    EXPECT_EQ(setter.LastType(), ScrollingBackgroundType::Milestone);

    UIEventManager::CloseScrollingBackground();
    EXPECT_FALSE(Shown());
}

TEST_F(ScrollingBackgroundSetterTest, ADisabledSetterAnswersNoMoreRequests) {
    setter.SetEnabled(false);
    UIEventManager::ShowScrollingBackground(engine::Color{1, 1, 1, 1}, ScrollingBackgroundType::Player);
    EXPECT_FALSE(Shown());
}

} // namespace
