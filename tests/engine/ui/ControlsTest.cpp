#include "UiTestSupport.h"

#include "engine/ui/EventSystem.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiDriver.h"

#include <vector>

namespace {

struct UiControlsTest : uitest::UiFixture {
    engine::EventSystem events{scene};
    engine::UiDriver driver{scene, events};
};

TEST_F(UiControlsTest, ToggleNotifiesChangesButNotSilentSets) {
    auto& canvas = MakeCanvas("Canvas");
    auto& toggle = MakeImage("Sound", canvas, {100, 100}, {80, 40}).AddComponent<engine::Toggle>();
    std::vector<bool> heard;
    toggle.onValueChanged.AddListener([&](bool on) { heard.push_back(on); });

    toggle.SetIsOnWithoutNotify(true);
    toggle.SetIsOn(true); // no change, no notice
    EXPECT_TRUE(toggle.isOn());
    driver.Press("Canvas/Sound");
    toggle.SetIsOn(true);
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));

    toggle.onValueChanged.RemoveAllListeners();
    driver.Press("Canvas/Sound");
    EXPECT_FALSE(toggle.isOn());
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(UiControlsTest, SliderClampsNotifiesAndFollowsThePointer) {
    auto& canvas = MakeCanvas("Canvas");
    auto& slider = MakeImage("Volume", canvas, {100, 100}, {200, 20}).AddComponent<engine::Slider>();
    slider.SetRange(0, 10);
    std::vector<float> heard;
    slider.onValueChanged.AddListener([&](float v) { heard.push_back(v); });

    slider.SetValueWithoutNotify(4);
    slider.SetValueWithoutNotify(42);
    EXPECT_FLOAT_EQ(slider.value(), 10);
    slider.SetValue(-3);
    EXPECT_FLOAT_EQ(slider.value(), 0);

    events.PointerDown(0, {150, 110}); // a quarter of the way along
    events.PointerMove(0, {250, 110});
    events.PointerUp(0, {250, 110});
    EXPECT_EQ(heard, (std::vector<float>{0, 2.5f, 7.5f}));
    EXPECT_FLOAT_EQ(slider.normalizedValue(), 0.75f);
}

} // namespace
