// The booster camera shot in the real game scene: it flies to a new prop, holds, glides back to the
// court camera and hands the screen back; it stays away where a shot would be in the way.
#include "tests/host/HeadlessGame.h"

#include "core/data/AllBoosterCards_SO.h"
#include "core/data/Card_Booster_SO.h"
#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/events/EventManager.h"
#include "court/camera/BoosterCameraManager.h"
#include "court/camera/DollyManager.h"
#include "court/scene/Booster3DManager.h"
#include "economy/queries/CalculatorHelper_SO.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

// A running headless game with a seated player, plus counters for the shot's start and end
// notices. The store is declared before the game because the game is constructed with it. The
// counters are subscribed last, so nothing raised during start-up is counted.
struct CourtWithBoosters {
    engine::MemoryPreferenceStore store;
    HeadlessGame game{store};
    int started = 0, ended = 0;
    engine::Subscriptions notices;

    CourtWithBoosters() {
        game.StartUpWithSeatedPlayer();
        Seconds(2); // past the quiet first second, the court camera settled
        notices.Add(EventManager::OnBoosterCameraStarted, this, [this] { ++started; });
        notices.Add(EventManager::OnBoosterCameraEnded, this, [this] { ++ended; });
    }
    // Runs whole frames until the sum reaches the given time, so it can overshoot by about a
    // frame; the checks keep well clear of the exact moments.
    void Seconds(float seconds) {
        for (float t = 0; t < seconds; t += HeadlessGame::kFrame) game.Frame();
    }
    engine::Scene& Scene() { return game.host->scene(); }
    BoosterCameraManager& Shot() { return *Scene().FindObjectOfType<BoosterCameraManager>(); }
    // Finds the brain on the main camera's object and, like the other accessors here, looks it up
    // again on each call instead of keeping a pointer.
    engine::camera::CameraBrain& Brain() {
        return *engine::camera::Camera::Main(Scene())->gameObject().GetComponent<engine::camera::CameraBrain>();
    }
    engine::camera::VirtualCamera& BoosterCamera() { return *Shot().BoosterVirtualCamera(); }
    engine::GameObject& CourtCamera() { return *Scene().FindObjectOfType<DollyManager>()->mainVirtualCamera.Get(); }
    // Returns the nth card of a type, counted from 0, and gives it a count of 3 so that it can be
    // used. Throws if there are too few such cards.
    Card_Booster_SO& Card(BoosterType type, int nth = 0) {
        for (Card_Booster_SO* card : AllBoosterCards_SO::Instance().BoosterCards())
            if (card->GetBoosterType() == type && nth-- == 0) {
                card->CardCount().SetValue(3);
                return *card;
            }
        throw std::runtime_error("no such booster card");
    }
    void StartDj() { EventManager::UseMapBooster(&Card(BoosterType::DJ), CalculatorHelper_SO::Instance().GetActiveMap()); }
    static float Distance(engine::Vector3 a, engine::Vector3 b) {
        const engine::Vector3 d = a - b;
        return std::sqrt(engine::Vector3::Dot(d, d));
    }
};

// Joins the game to a gtest fixture, so each TEST_F gets a new one. The struct also stands alone
// for the test that needs several games in one body.
struct BoosterCameraTest : ::testing::Test, CourtWithBoosters {};

TEST_F(BoosterCameraTest, AShotFliesToTheNewPropHoldsAndGlidesBackToTheCourtCamera) {
    StartDj();
    Seconds(0.2f);
    ASSERT_TRUE(Shot().IsActive());
    EXPECT_EQ(started, 1);
    EXPECT_EQ(Brain().ActiveVirtualCamera(), &BoosterCamera()) << "the booster camera has the screen";
    const engine::GameObject* prop = Scene().FindObjectOfType<Booster3DManager>()->PropOf(BoosterType::DJ);
    ASSERT_TRUE(prop);
    EXPECT_LT(Distance(BoosterCamera().gameObject().WorldPosition(), Scene().Find("DJ/Place")->WorldPosition()), 6)
        << "it stands by the prop";

    // Now 3.2 s after the booster was used: the hold is over and the glide has run for about 0.2 s
    // of its 1.5 s.
    Seconds(3.0f); // the 3 s hold, then the start of the 1.5 s glide back
    EXPECT_TRUE(Shot().IsActive()) << "still gliding back";
    EXPECT_EQ(ended, 0);
    // Brings the total to 4.7 s, just past the 3 + 1.5 = 4.5 s that a whole shot lasts.
    Seconds(1.5f);
    EXPECT_FALSE(Shot().IsActive());
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(BoosterCamera().enabled());
    EXPECT_LT(Distance(BoosterCamera().gameObject().WorldPosition(), CourtCamera().WorldPosition()), 0.05f)
        << "it ends where the court camera stands, so that handing back shows no jump";
    EXPECT_NE(Brain().ActiveVirtualCamera(), &BoosterCamera());
}

TEST_F(BoosterCameraTest, ASecondPropCutsTheRunningShotAndHoldsAfresh) {
    StartDj();
    Seconds(2.0f);
    EventManager::UseMapBooster(&Card(BoosterType::Mascot), CalculatorHelper_SO::Instance().GetActiveMap());
    // The first shot would have ended at 4.5 s and it is now 5 s, but the second began at 2 s and
    // is only 3 s old. An active shot here therefore has to be the second one.
    Seconds(3.0f); // past the first shot's end, within the second's
    EXPECT_TRUE(Shot().IsActive());
    EXPECT_EQ(started, 2);
    EXPECT_EQ(ended, 0) << "the cut shot does not report an end of its own";
    // The second shot is now 5 s old, past its own 4.5 s, and reports the only end.
    Seconds(2.0f);
    EXPECT_FALSE(Shot().IsActive());
    EXPECT_EQ(ended, 1);
}

// Each case prepares what should keep the camera away and then uses a booster. The game is new for
// each, so a shot or a sequence from one case cannot carry over to the next.
TEST(BoosterCameraShots, NoShotInTheOverviewOrDuringTheUnlockSequenceOrForAPlayersDrink) {
    struct Case {
        const char* name;
        std::function<void(CourtWithBoosters&)> start;
    };
    const Case cases[] = {
        {"in the overview",
         [](CourtWithBoosters& t) {
             // The state has to change before the booster is used, since that use is what would
             // start the shot.
             GlobalVariablesHolder_SO::Instance().GameState_SO().mainState = MainState::Overview;
             t.StartDj();
         }},
        {"while the unlock sequence plays",
         [](CourtWithBoosters& t) {
             EventManager::ActivateMapUnlockCamera();
             t.StartDj();
         }},
        {"for an energy drink",
         [](CourtWithBoosters& t) { EventManager::UsePlayerBooster(&t.Card(BoosterType::EnergyDrink), HeadlessGame::SeatedPlayer()); }},
    };
    for (const Case& c : cases) {
        CourtWithBoosters fresh;
        c.start(fresh);
        // Long enough to prove absence: in the first test a shot is already active after 0.2 s.
        fresh.Seconds(0.5f);
        EXPECT_FALSE(fresh.Shot().IsActive()) << c.name;
        EXPECT_EQ(fresh.started, 0) << c.name;
        // The state is reached through a shared instance and not through the game built here, so
        // it is put back for the cases and tests that follow.
        GlobalVariablesHolder_SO::Instance().GameState_SO().mainState = MainState::Game;
    }
}

} // namespace
