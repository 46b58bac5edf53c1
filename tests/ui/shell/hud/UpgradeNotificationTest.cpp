// The arrow badges of the slot buttons and the court upgrade button, on the real lower bar: how many
// steps the cash covers by the badge's estimate, the glare when all are lit, and how every badge
// goes out at an upgrade and comes back at its next check.
#include "tests/host/HeadlessGame.h"

#include "core/data/Card_Player_SO.h"
#include "core/data/CurrencyManager_SO.h"
#include "core/data/Slot_SO.h"
#include "core/events/EventManager.h"
#include "core/events/UIEventManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "ui/shell/hud/PlayerUpgradeNotificationController.h"
#include "ui/shell/hud/UpgradeNotification.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace {

constexpr std::array kStats = {StatType::MONEY_PER_BASKET, StatType::SPEED, StatType::ACCURACY, StatType::CRITICAL};

struct UpgradeNotificationTest : ::testing::Test {
    engine::MemoryPreferenceStore store;
    HeadlessGame game{store};
    PlayerUpgradeNotificationController* controller = nullptr;
    UpgradeNotification* badge = nullptr;
    UpgradeNotification* courtBadge = nullptr;
    Card_Player_SO* player = nullptr;

    void SetUp() override {
        player = game.StartUpWithSeatedPlayer();
        engine::GameObject* slot = game.host->scene().Find("UI/PlayerLowerNavigationPanel/SlotButtons/Slot1");
        ASSERT_NE(slot, nullptr);
        controller = slot->GetComponent<PlayerUpgradeNotificationController>();
        badge = slot->Find("UpgradeArrows")->GetComponent<UpgradeNotification>();
        courtBadge = game.host->scene()
                         .Find("UI/PlayerLowerNavigationPanel/Navigation/CourtUpgradeButton/UpgradeArrows")
                         ->GetComponent<UpgradeNotification>();
        ASSERT_NE(player, nullptr);
    }
    // The cheapest estimate of k sub-levels over the four stats.
    double Cheapest(int k) const {
        double best = 1e300;
        for (StatType stat : kStats) best = std::min(best, PlayerUpgradeNotificationController::Estimate(*player, stat, k));
        return best;
    }
    void Checked() {
        for (int f = 0; f < 4 * 60; ++f) game.Frame(); // 3 s, on the bar's quarter-second button ticks
    }
};

TEST_F(UpgradeNotificationTest, ArrowsCountTheStepsTheCashCoversOnAnyStat) {
    ASSERT_TRUE(badge->gameObject().activeSelf()) << "a seated player shows the badge";
    EXPECT_EQ(controller->StepsCovered(*player, Cheapest(5) * 0.99), 0);
    EXPECT_EQ(controller->StepsCovered(*player, Cheapest(5)), 1);
    EXPECT_EQ(controller->StepsCovered(*player, std::max(Cheapest(5), Cheapest(10))), Cheapest(15) <= Cheapest(10) ? 3 : 2);
    EXPECT_EQ(controller->StepsCovered(*player, 1e12), 3);
    // The money estimate by hand: 1.06^(5 + 1) x 20 x 1 (common) x 5.
    EXPECT_NEAR(PlayerUpgradeNotificationController::Estimate(*player, StatType::MONEY_PER_BASKET, 5), 141.85, 0.01);

    CurrencyManager_SO::Instance().AddCash(Cheapest(15) * 1.01);
    Checked();
    EXPECT_EQ(badge->activeArrowCount(), 3);
    EXPECT_EQ(badge->buttonImage->material, badge->glareMaterial) << "all lit: the glare";
    UIEventManager::ShowUpgradeNotification(UpgradeNotificationType::CourtUpgradeButton, 2);
    EXPECT_EQ(courtBadge->activeArrowCount(), 2);

    // An upgrade puts every badge out; the player's comes back at its next check.
    UIEventManager::HideAllUpgradeNotifications();
    EXPECT_EQ(badge->activeArrowCount(), 0);
    EXPECT_EQ(courtBadge->activeArrowCount(), 0);
    EXPECT_TRUE(badge->buttonImage->material.empty());
    Checked();
    EXPECT_EQ(badge->activeArrowCount(), 3);
    UIEventManager::ShowUpgradeNotification(UpgradeNotificationType::NA, 3);
    EXPECT_EQ(courtBadge->activeArrowCount(), 0) << "another badge's count";
}

} // namespace
