// The booster detail body as opened from the inventory, in the real game scene: which bottom
// panel and buttons show for an unowned, an owned and a cooling-down booster, the refresh within a
// second once the cooldown ends, using the booster, and no ticking after the screen closed.
#include "tests/host/HeadlessGame.h"

#include "core/data/AllBoosterCards_SO.h"
#include "core/data/BoosterTimer.h"
#include "core/data/Card_Booster_SO.h"
#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/bootstrap/ReferenceManager.h"
#include "core/events/UIEventManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "ui/cards/details/BoosterDetailPanelControllers.h"
#include "ui/shell/timers/CounterTimeTextSetter.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Every test runs against the started game with one catalogue booster. That booster and the timer
// lists outlive a test, so each test sets the card count itself and TearDown removes the timers.
struct BoosterDetailPanelControllersTest : ::testing::Test {
    // Declared before game, because members are built in declaration order and game is built from
    // it.
    engine::MemoryPreferenceStore store;
    HeadlessGame game{store};
    BoosterDetailPanelInInventoryController* body = nullptr;
    Card_Booster_SO* booster = nullptr;
    engine::GameObject *usePanel = nullptr, *skipPanel = nullptr, *use = nullptr, *where = nullptr, *badge = nullptr;
    engine::GameObject* slider = nullptr;
    int closeRequests = 0;
    Card_Base_SO* sourcesAskedFor = nullptr;

    engine::GameObject& Node(engine::GameObject& parent, const char* name) { return game.host->scene().CreateGameObject(name, &parent); }

    void SetUp() override {
        // Comes first, since the nodes below are created in the started game's scene.
        game.StartUp();
        engine::GameObject& root = game.host->scene().CreateGameObject("BoosterDetailBody");
        body = &root.AddComponent<BoosterDetailPanelInInventoryController>();
        usePanel = &Node(root, "UsePanel");
        skipPanel = &Node(root, "SkipPanel");
        use = &Node(*usePanel, "Use");
        where = &Node(*usePanel, "WhereToGet");
        badge = &Node(root, "State");
        slider = &Node(root, "Slider");
        body->useBoosterPanel = usePanel;
        body->skipCooldownPanel = skipPanel;
        // The button sits on the same object as use, so use->activeSelf() tells whether the body
        // offers it.
        body->useBoosterButton = &use->AddComponent<engine::Button>();
        body->whereToGetThisCardButton = &where->AddComponent<engine::Button>();
        body->skipCooldownTimerTextSetter = &Node(*skipPanel, "Countdown").AddComponent<CounterTimeTextSetter>();
        body->activeTimerSlider = &slider->AddComponent<engine::Slider>();
        body->activeTimerTextSetter = &Node(root, "ActiveCountdown").AddComponent<CounterTimeTextSetter>();
        body->boosterStateIndicator = badge;
        body->boosterStateLocalize = &badge->AddComponent<engine::Text>();
        // at() throws on an empty catalogue, so a missing booster ends the test here instead of
        // giving a bad pointer.
        booster = AllBoosterCards_SO::Instance().BoosterCards().at(0);
        // These events are static and the handlers capture this, so TearDown has to unsubscribe
        // them under the same key before the fixture is gone.
        UIEventManager::OnCloseBoosterDetailsPanel.Subscribe(this, [this] { ++closeRequests; });
        UIEventManager::OnClickOpenCardResourcePanel.Subscribe(this, [this](QueueType, Card_Base_SO* c) { sourcesAskedFor = c; });
    }
    void TearDown() override {
        UIEventManager::OnCloseBoosterDetailsPanel.Unsubscribe(this);
        UIEventManager::OnClickOpenCardResourcePanel.Unsubscribe(this);
        auto& globals = GlobalVariablesHolder_SO::Instance();
        // Takes only this booster's timers out of both lists; null entries fail the first test and
        // stay. A timer left behind would make the next test start with a booster that is already
        // cooling down or running.
        for (auto* timers : {&globals.BoosterCooldownTimers(), &globals.ActiveBoosterTimers()})
            std::erase_if(*timers, [this](const auto& t) { return t && t->BoosterId == booster->Id(); });
    }
    // Call this after setting the card count and timers: the tests check the panels right after
    // it, without a tick, so Init must already choose them.
    void Open() { body->Init(*game.manager().gameObject().GetComponent<ReferenceManager>(), *booster); }
};

TEST_F(BoosterDetailPanelControllersTest, AnUnownedBoosterOffersOnlyWhereToGetAndNoStateBadge) {
    booster->CardCount().SetValue(0);
    Open();
    EXPECT_TRUE(usePanel->activeSelf());
    EXPECT_TRUE(where->activeSelf());
    EXPECT_FALSE(use->activeSelf());
    EXPECT_FALSE(skipPanel->activeSelf());
    EXPECT_FALSE(badge->activeSelf());
    EXPECT_FALSE(slider->activeSelf());
    // Invoking the click raises the resource panel event, whose handler in SetUp records the card
    // that was passed.
    body->whereToGetThisCardButton->onClick.Invoke();
    EXPECT_EQ(sourcesAskedFor, booster);
}

TEST_F(BoosterDetailPanelControllersTest, ACooldownShowsTheSkipPanelUntilTheRefreshAfterItEnds) {
    // Two cards are owned, so once the cooldown is over the panel must offer Use and not
    // WhereToGet.
    booster->CardCount().SetValue(2);
    auto cooldown = std::make_shared<GlobalBoosterTimer>(booster->Id(), 60.0f);
    GlobalVariablesHolder_SO::Instance().BoosterCooldownTimers().push_back(cooldown);
    Open();
    EXPECT_TRUE(skipPanel->activeSelf());
    EXPECT_FALSE(usePanel->activeSelf());
    EXPECT_TRUE(body->skipCooldownTimerTextSetter->Inited()) << "the cooldown countdown runs";
    EXPECT_TRUE(badge->activeSelf());
    EXPECT_EQ(body->boosterStateLocalize->term(), "AVAILABLE");

    body->Tick(0.01f); // the first tick refreshes at once
    EXPECT_TRUE(skipPanel->activeSelf());
    // Elapsed equal to lifetime counts as ended. It is set by hand so the end falls between two
    // refreshes.
    cooldown->ElapsedTime = cooldown->Lifetime; // the cooldown ends between two refreshes
    body->Tick(0.5f);
    EXPECT_TRUE(skipPanel->activeSelf()) << "the next refresh waits a second";
    // 0.5 + 0.6 = 1.1 seconds since the last refresh, which passes the one second interval.
    body->Tick(0.6f);
    EXPECT_FALSE(skipPanel->activeSelf());
    EXPECT_TRUE(usePanel->activeSelf());
    EXPECT_TRUE(use->activeSelf());
    EXPECT_FALSE(where->activeSelf());
}

TEST_F(BoosterDetailPanelControllersTest, UsingTheBoosterClosesTheScreenAndAClosedScreenNoLongerRefreshes) {
    booster->CardCount().SetValue(1);
    Open();
    ASSERT_TRUE(use->activeSelf());
    // The fixture's handler only counts the close request; the test goes on ticking the body until
    // it calls Disable itself.
    body->useBoosterButton->onClick.Invoke();
    EXPECT_EQ(closeRequests, 1);
    ASSERT_NE(booster->GetActiveBoosterTimer(), nullptr) << "the booster runs";
    body->Tick(0.1f); // the use asked for a refresh at the next tick
    EXPECT_EQ(body->boosterStateLocalize->term(), "ACTIVE");
    EXPECT_TRUE(slider->activeSelf());

    body->Disable();
    EXPECT_FALSE(body->IsControllerEnabled());
    booster->CardCount().SetValue(0);
    // Five seconds is well beyond the refresh interval, so a body that was still enabled would
    // have refreshed by now.
    body->Tick(5);
    EXPECT_EQ(body->boosterStateLocalize->term(), "ACTIVE") << "no refresh after closing";
}

} // namespace
