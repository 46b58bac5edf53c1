/*
 * Drives a badge through static show and hide requests and checks its count, its visibility and
 * its pulse. Requests carry a kind, an amount and an overwrite flag, and the badge answers only
 * its own kind. The pulse runs on the shared tween runner, which the test ticks by hand.
 */
#include "tests/engine/ui/UiTestSupport.h"

#include "core/events/UIEventManager.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/Text.h"
#include "ui/shell/hud/AttentionNotification.h"

namespace {

using Type = AttentionNotificationType;

struct AttentionNotificationTest : uitest::UiFixture {
    engine::GameObject& canvas = MakeCanvas("HUD");
    engine::GameObject& node = MakeImage("Badge", canvas, {100, 100}, {40, 40});
    engine::Text& number = scene.CreateGameObject("Count", &node).AddComponent<engine::Text>();
    AttentionNotification& badge = node.AddComponent<AttentionNotification>();

    AttentionNotificationTest() {
        // The kind and the two display parts are set before Init.
        badge.attentionNotificationType = Type::MissionsButton;
        badge.iconImage = node.GetComponent<engine::Image>();
        badge.countText = &number;
        badge.Init();
    }
    // The runner is shared, so a pulse left running would reach into the next test with a
    // destroyed node.
    ~AttentionNotificationTest() override { engine::tween::TweenRunner::Default().KillAll(); }
};

TEST_F(AttentionNotificationTest, ShowAndHideRequestsFollowTheirRules) {
    struct Step {
        bool show;
        int amount;
        bool overwrite;
        int count;
        bool shown;
    };
    // The steps run in order on one badge, each from the count the last one left. Adding 5 to 98
    // stops at 99. A plain hide takes off one whatever its amount, so 5 becomes 4 on a hide of 3.
    // Overwriting with 150 leaves the count as it was, 99 or 0, yet still shows the badge.
    const Step steps[] = {
        {true, 98, false, 98, true},  {true, 5, false, 99, true},   {true, 1, false, 99, true},
        {true, 150, true, 99, true},  {true, 5, true, 5, true},     {false, 3, false, 4, true},
        {false, 7, true, 7, true},    {false, 1, false, 6, true},   {true, 0, false, 0, false},
        {false, 1, false, 0, false},  {true, 150, true, 0, true},   {false, 0, false, 0, false},
    };
    for (const Step& s : steps) {
        if (s.show)
            UIEventManager::ShowAttentionNotification(Type::MissionsButton, s.amount, s.overwrite);
        else
            UIEventManager::HideAttentionNotification(Type::MissionsButton, s.amount, s.overwrite);
        EXPECT_EQ(badge.Count(), s.count) << (s.show ? "show " : "hide ") << s.amount << (s.overwrite ? " over" : "");
        EXPECT_EQ(badge.IsShown(), s.shown) << (s.show ? "show " : "hide ") << s.amount;
    }
    UIEventManager::ShowAttentionNotification(Type::StoreButton, 3, false);
    EXPECT_FALSE(badge.IsShown()) << "another kind's request";
}

TEST_F(AttentionNotificationTest, ABadgeIsDrawnOnlyWithACountAndPulsesWhileShown) {
    // From a count of 0 this gives a shown badge with no number.
    UIEventManager::ShowAttentionNotification(Type::MissionsButton, 150, true);
    EXPECT_TRUE(badge.IsShown() && badge.IsPulsing());
    EXPECT_FALSE(number.enabled()) << "shown without a count draws no bubble";
    UIEventManager::ShowAttentionNotification(Type::MissionsButton, 3, false);
    EXPECT_TRUE(number.enabled());
    EXPECT_EQ(number.text(), "3");
    engine::tween::TweenRunner::Default().Tick(0.2f, 0.2f);
    EXPECT_GT(node.localScale.x, 1) << "pulsing";
    node.SetActive(false);
    EXPECT_FALSE(badge.IsShown() || badge.IsPulsing());
    EXPECT_EQ(badge.Count(), 0) << "a disabled badge forgets its count";
    EXPECT_FLOAT_EQ(node.localScale.x, 1);
}

} // namespace
