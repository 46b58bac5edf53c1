// The offline-earnings popup in the real game: a restart after an absence on the fake clocks,
// its texts, and its claim pressed on screen through an event system as a finger presses it.
#include "tests/host/HeadlessGame.h"

#include "core/bootstrap/FirstSessionManager.h"
#include "core/bootstrap/ReferenceManager.h"
#include "core/data/CurrencyManager_SO.h"
#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/events/EventManager.h"
#include "core/events/UIEventManager.h"
#include "core/text/StringHelper.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/shell/OfflineEarningsPanel.h"
#include "ui/shell/UIManager.h"

#include "core/data/GameContstansHolder_SO.h"
#include "engine/ui/RectTransform.h"
#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using engine::TimeSpan;

OfflineEarningsPanel& PanelOf(HeadlessGame& game) {
    auto* refs = game.host->scene().FindWithTag("Manager")->GetComponent<ReferenceManager>();
    return *refs->UiManager().offlineEarningsPanel;
}

// A first session that seats its starting player and quits; then the clocks move by the absence.
struct Absence {
    engine::MemoryPreferenceStore store;
    double monotonicAtQuit = 0;
    engine::DateTime wallAtQuit;

    Absence() {
        HeadlessGame first(store);
        first.StartUp();
        for (int i = 0; i < 30; ++i) first.Frame();
        first.host->Quit();
        monotonicAtQuit = first.clock.Seconds();
        wallAtQuit = first.clock.UtcNow();
    }
    // A new run after seconds away; done counts the done notices of the popup step.
    std::unique_ptr<HeadlessGame> Return(double seconds) {
        auto game = std::make_unique<HeadlessGame>(store);
        game->clock.SetMonotonicSeconds(monotonicAtQuit + seconds);
        game->clock.SetUtcNow(wallAtQuit + TimeSpan::FromSeconds(seconds));
        game->StartUp();
        return game;
    }
};

bool FramesUntil(HeadlessGame& game, const std::function<bool()>& done, int limit = 600) {
    for (int i = 0; i < limit && !done(); ++i) game.Frame();
    return done();
}

void Press(HeadlessGame& game, const char* path) { ASSERT_TRUE(game.Press(path)) << path; }

TEST(OfflineEarningsPopup, TwoHoursAwayIsOfferedAtTheCapPaidOnceOnClaimAndNeverAgain) {
    Absence absence;
    double paid = 0;
    double monotonicAtClaim = 0;
    engine::DateTime wallAtClaim;
    {
        auto game = absence.Return(2 * 3600);
        OfflineEarningsPanel& panel = PanelOf(*game);
        ASSERT_TRUE(FramesUntil(*game, [&] { return panel.IsOpen; })) << "queued at the end of start-up";
        ASSERT_TRUE(panel.Calculator()->IsOfflineTimeExceededMax) << "the start-up frames go past the 2 h cap";
        const double offered = panel.totalEarnings;
        ASSERT_GT(offered, 0);
        EXPECT_EQ(panel.moneyText->text(), StringHelper::CashPriceText(offered));
        EXPECT_EQ(panel.offlineTimeText->text(), "2 h 0 m - MAX");

        const double before = CurrencyManager_SO::Instance().TotalCashAmount();
        // A press during the opening does nothing: the claims wait for the opening to end.
        Press(*game, "UI/OfflineEarningsPanel/Card/ClaimButton");
        EXPECT_TRUE(panel.IsOpen);
        // Then the free claim waits for its miss-out countdown, while the double claim is offered.
        for (int i = 0; i < 30; ++i) game->Frame();
        Press(*game, "UI/OfflineEarningsPanel/Card/ClaimButton");
        EXPECT_TRUE(panel.IsOpen);
        EXPECT_EQ(panel.missOutTextUI->textField->term(), "MISS_OUT_IN");
        ASSERT_TRUE(FramesUntil(*game, [&] { return !panel.missOutTextUI->IsCounting(); }));
        EXPECT_EQ(panel.missOutTextUI->textField->term(), "MISS_OUT");
        const double live = CurrencyManager_SO::Instance().TotalCashAmount() - before; // baskets meanwhile
        Press(*game, "UI/OfflineEarningsPanel/Card/ClaimButton");
        Press(*game, "UI/OfflineEarningsPanel/Card/ClaimButton"); // a double click
        EXPECT_FALSE(panel.IsOpen);
        paid = CurrencyManager_SO::Instance().TotalCashAmount();
        EXPECT_NEAR(paid, before + live + offered, 1e-6) << "paid once";
        monotonicAtClaim = game->clock.Seconds();
        wallAtClaim = game->clock.UtcNow();
        game->host->Quit();
    }
    // The next start, at once: nothing is offered again and the cash stays.
    HeadlessGame next(absence.store);
    next.clock.SetMonotonicSeconds(monotonicAtClaim + 1);
    next.clock.SetUtcNow(wallAtClaim + TimeSpan::FromSeconds(1));
    int done = 0;
    UIEventManager::OnDoneWithOfflineEarnings.Subscribe(&done, [&done] { ++done; });
    next.StartUp();
    for (int i = 0; i < 120; ++i) next.Frame();
    UIEventManager::OnDoneWithOfflineEarnings.Unsubscribe(&done);
    EXPECT_FALSE(PanelOf(next).IsOnQueue());
    EXPECT_EQ(done, 1) << "the start-up step ends without a popup";
    EXPECT_GE(CurrencyManager_SO::Instance().TotalCashAmount(), paid);
}

TEST(OfflineEarningsPopup, AMinuteAwayIsTheLeastThatOffersIt) {
    // Start-up's own three frames count as time away too: 59 s and 60 s measured.
    for (double measured : {59.0, 60.0}) {
        SCOPED_TRACE(measured);
        Absence absence;
        auto game = absence.Return(measured - 3 * HeadlessGame::kFrame);
        ASSERT_NEAR(PanelOf(*game).offlineTimeSpan.TotalSeconds(), measured, 1e-3);
        EXPECT_EQ(PanelOf(*game).IsOnQueue(), measured >= 60);
    }
}

TEST(OfflineEarningsPopup, TheDoubleClaimAsksForAnAdAndPaysTwiceWhenWatched) {
    Absence absence;
    auto game = absence.Return(3600);
    OfflineEarningsPanel& panel = PanelOf(*game);
    ASSERT_TRUE(FramesUntil(*game, [&] { return panel.IsOpen; }));
    for (int i = 0; i < 30; ++i) game->Frame();
    // No ad network here: the ads layer's word that an ad is ready, and a player past the free rewards.
    GlobalVariablesHolder_SO::Instance().isRewardedVideoReady = true;
    GlobalVariablesHolder_SO::Instance().FreeRewardedCount().SetValue(2);
    EventManager::RewardedReady();
    std::function<void()> reward;
    RewardedType placement{};
    EventManager::OnShowRewardedVideo.Subscribe(&reward, [&](std::function<void()> give, RewardedType type,
                                                             std::function<void()>) {
        reward = std::move(give);
        placement = type;
    });
    Press(*game, "UI/OfflineEarningsPanel/Card/DoubleClaimButton");
    EventManager::OnShowRewardedVideo.Unsubscribe(&reward);
    ASSERT_TRUE(reward) << "the request went out";
    EXPECT_EQ(placement, RewardedType::DoubleOfflineEarnings);
    EXPECT_TRUE(panel.IsOpen) << "nothing paid before the ad";
    const double offered = panel.totalEarnings;
    const double before = CurrencyManager_SO::Instance().TotalCashAmount();
    reward();
    EXPECT_DOUBLE_EQ(CurrencyManager_SO::Instance().TotalCashAmount(), before + 2 * offered);
    reward(); // a second grant of the same ad finds the popup closed
    EXPECT_DOUBLE_EQ(CurrencyManager_SO::Instance().TotalCashAmount(), before + 2 * offered);
}

// The double claim wears the video icon before its caption; once no-ads is owned the icon goes and
// the caption takes the whole button.
TEST(OfflineEarningsPopup, TheDoubleClaimShowsTheVideoIconUntilNoAdsIsOwned) {
    Absence absence;
    auto game = absence.Return(3600);
    OfflineEarningsPanel& panel = PanelOf(*game);
    ASSERT_TRUE(FramesUntil(*game, [&] { return panel.IsOpen; }));
    for (int i = 0; i < 30; ++i) game->Frame();
    engine::Scene& scene = game->host->scene();
    engine::GameObject* icon = scene.Find("UI/OfflineEarningsPanel/Card/DoubleClaimButton/VideoIcon");
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->activeInHierarchy());
    EXPECT_EQ(icon->GetComponent<engine::Text>()->text(), GameContstansHolder_SO::WatchVideoIconString);
    const auto& caption = *scene.Find("UI/OfflineEarningsPanel/Card/DoubleClaimButton/Caption")->GetComponent<engine::RectTransform>();
    const float withIcon = caption.size().x;
    EXPECT_GT(caption.ScreenCenter().x, icon->GetComponent<engine::RectTransform>()->ScreenCenter().x) << "the icon first";

    GlobalVariablesHolder_SO::Instance().IsNoAdsBought().SetValue(true);
    EventManager::NoAdsBought(true);
    game->Frame();
    game->Frame();
    EXPECT_FALSE(icon->activeSelf());
    EXPECT_GT(caption.size().x, withIcon) << "the caption spans the face";
    GlobalVariablesHolder_SO::Instance().IsNoAdsBought().SetValue(false);
}

TEST(OfflineEarningsPopup, AVisibleTutorialPopupDropsTheRequestSilently) {
    engine::MemoryPreferenceStore store;
    HeadlessGame game(store);
    game.StartUp();
    auto& tutorialPopup = GlobalVariablesHolder_SO::Instance().panelVisibilityVariables.isTutorialPopUpVisible;
    tutorialPopup.SetValue(true);
    PanelOf(game).DealWithOfflineEarningsAfterSomeTimeSpentAWK();
    tutorialPopup.SetValue(false);
    EXPECT_FALSE(PanelOf(game).IsOnQueue());
}

TEST(OfflineEarningsPopup, TimeTextChoosesItsTwoUnitsByTheLength) {
    const std::string d = StringHelper::DayLocalizedString(), h = StringHelper::HourLocalizedString(),
                      m = StringHelper::MinuteLocalizedString(), s = StringHelper::SecondLocalizedString();
    struct Case {
        TimeSpan span;
        bool max;
        std::string text;
    };
    const Case cases[] = {
        {TimeSpan::FromHours(27), false, "1 " + d + " 3 " + h},
        {TimeSpan::FromMinutes(125), false, "2 " + h + " 5 " + m},
        {TimeSpan::FromMinutes(50), false, "50 " + m + " 0 " + s},
        {TimeSpan::FromHours(2), true, "2 " + h + " 0 " + m + " - MAX"},
    };
    for (const Case& c : cases) EXPECT_EQ(OfflineEarningsPanel::OfflineTimeText(c.span, c.max), c.text);
}

} // namespace
