/*
 * Checks how the store button changes between its free and normal looks and which count its badge
 * gets. A test sets stock counts, then calls Init or raises the stock event, and can read the
 * sprite, labels and animation at once. The badge comes later, through an event, after simulated
 * time has passed in the loop. The animation runs on the shared default tween runner, which the
 * fixture attaches to its own loop and empties at the end.
 */
#include "tests/engine/ui/UiTestSupport.h"

#include "core/data/Stock_SO.h"
#include "core/events/EventManager.h"
#include "core/events/UIEventManager.h"
#include "engine/core/Loop.h"
#include "engine/tween/TweenRunner.h"
#include "ui/shell/hud/StoreButtonController.h"

#include <utility>
#include <vector>

namespace {

// The store button with two free daily packs, one look of each mode and one animation.
struct StoreButtonControllerTest : uitest::UiFixture {
    engine::Loop loop{scene, [] { return 0.0; }};
    engine::GameObject& canvas = MakeCanvas("Bar");
    engine::GameObject& button = MakeImage("Store", canvas, {400, 880}, {120, 80});
    engine::GameObject& freeLabel = MakeNode("Free", button, {}, {});
    engine::GameObject& priceLabel = MakeNode("Normal", button, {}, {});
    engine::GameObject& otherButton = MakeNode("Other", canvas, {}, {});
    StoreButtonController& controller = button.AddComponent<StoreButtonController>();
    Stock_SO daily, weekly, other;
    float wobble = 0;
    engine::tween::TweenHandle animation;
    std::vector<std::pair<int, bool>> badges;

    StoreButtonControllerTest() {
        engine::tween::TweenRunner::Default().Attach(loop);
        daily.name = "DailyFree";
        weekly.name = "DailyAds";
        controller.freeStocks = {&daily, &weekly};
        controller.buttonImage = button.GetComponent<engine::Image>();
        controller.freeButtonSprite = "StoreFree";
        controller.normalButtonSprite = "Store";
        controller.freeModeObjects = {&freeLabel};
        controller.normalModeObjects = {&priceLabel};
        // Swings between 0 and 1 without end and is not killed automatically, so the controller
        // can play, stop and rewind it through the same handle.
        auto& tween = engine::tween::TweenRunner::Default()
                          .To<float>([this] { return wobble; }, [this](float v) { wobble = v; }, 1.0f, 0.5f)
                          .SetLoops(-1, engine::tween::LoopType::Yoyo)
                          .SetAutoKill(false);
        // Paused from the start, so that IsPlaying tells what the controller did.
        tween.Pause();
        animation = tween;
        controller.tweenAnimations = {animation};
        UIEventManager::OnShowAttentionNotification.Subscribe(this, [this](AttentionNotificationType type, int n, bool over) {
            if (type == AttentionNotificationType::StoreButton) badges.emplace_back(n, over);
        });
    }
    ~StoreButtonControllerTest() override {
        UIEventManager::OnShowAttentionNotification.Unsubscribe(this);
        // The shared runner outlives the fixture, and the tween's lambdas write to this object's
        // wobble.
        engine::tween::TweenRunner::Default().KillAll();
    }
    void Run(float seconds) {
        // Moves in steps of 0.1 s and rounds up: Run(0.25f) runs three frames.
        for (float t = 0; t < seconds; t += 0.1f) loop.RunFrame(0.1f);
    }
    static void SetStock(Stock_SO& stock, int count) {
        // The count goes in before the event, so a listener that reads it when told finds the new
        // value.
        stock.stockCountVariable.SetValue(count);
        EventManager::StockHasChanged(&stock);
    }
    bool FreeLook() const {
        return button.GetComponent<engine::Image>()->sprite == "StoreFree" && freeLabel.activeSelf() && !priceLabel.activeSelf();
    }
    bool NormalLook() const {
        return button.GetComponent<engine::Image>()->sprite == "Store" && !freeLabel.activeSelf() && priceLabel.activeSelf();
    }
};

TEST_F(StoreButtonControllerTest, WithEveryFreeStockEmptyTheButtonIsStillAndItsBadgeCountIsZero) {
    controller.Init();
    EXPECT_TRUE(NormalLook());
    EXPECT_FALSE(animation.IsPlaying());
    Run(2.9f);
    EXPECT_TRUE(badges.empty()) << "the badge waits three seconds";
    Run(0.3f);
    EXPECT_EQ(badges, (std::vector<std::pair<int, bool>>{{0, true}}));
}

TEST_F(StoreButtonControllerTest, AFreePackInStockTurnsTheFreeModeOnAndBadgesTheirCount) {
    // Set without the event, so the free look below must come from Init reading the stocks itself.
    daily.stockCountVariable.SetValue(1);
    weekly.stockCountVariable.SetValue(2);
    controller.Init();
    EXPECT_TRUE(FreeLook());
    EXPECT_TRUE(animation.IsPlaying());
    Run(3.2f);
    // The badge counts packs and not stocks: 1 + 2 = 3.
    EXPECT_EQ(badges, (std::vector<std::pair<int, bool>>{{3, true}}));

    badges.clear();
    SetStock(other, 0); // not one of its stocks
    SetStock(daily, 0);
    SetStock(weekly, 0); // within the delay: one badge, for the latest look
    EXPECT_TRUE(NormalLook());
    EXPECT_FALSE(animation.IsPlaying());
    // A tween that was merely paused could have stopped anywhere between 0 and 1.
    EXPECT_FLOAT_EQ(wobble, 0) << "rewound";
    Run(3.2f);
    EXPECT_EQ(badges, (std::vector<std::pair<int, bool>>{{0, true}}));
}

TEST_F(StoreButtonControllerTest, ADisabledButtonIgnoresStockChangesAndCatchesUpWhenEnabledAgain) {
    controller.Init();
    button.SetActive(false);
    SetStock(daily, 1);
    EXPECT_TRUE(NormalLook()) << "not followed while disabled";
    // No stock event follows, so the free look can come only from the button being enabled.
    button.SetActive(true);
    EXPECT_TRUE(FreeLook());
    EXPECT_TRUE(animation.IsPlaying());
}

} // namespace
