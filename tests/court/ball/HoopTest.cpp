/*
 * Checks the parts around a hoop and a ball: the net's collider list, the aim point, the
 * backboard's announcement, the glow timer, the floor shadow and the trail. The hoop tests use the
 * full shooting world, while the others put a few components in a bare scene. Components that act
 * on being enabled are assembled on an inactive object and switched on once their fields are set.
 * Timed ones are moved on by loop frames of a given length, so no real time passes.
 */
#include "court/ball/Backboard.h"
#include "court/ball/Ball_Glower.h"
#include "court/figures/BlobShadowController.h"
#include "tests/court/shooting/ShootingWorld.h"

#include <gtest/gtest.h>

namespace {

using shooting::World;

TEST(HoopManagerTest, TheNetFollowsTheBallsInPlayAndTheHoopModelInUse) {
    World world;
    ShootBasketIncome_Active& driver = world.Start();
    HoopManager& hoop = world.ballCourt.hoopManager;
    // Taken before there is a net to list it. It still shows up below, because the net receives
    // the balls in play and not only those taken after it appeared.
    Ball* early = world.ballsManager.InstantiateBall(driver, {}, false, false, false);
    EXPECT_EQ(hoop.HoopCloth(), nullptr); // the hoop model comes with the court visuals
    world.ballCourt.ShowHoop(world.scene);
    EXPECT_EQ(hoop.HoopCloth(), &world.ballCourt.cloth);

    Ball* late = world.ballsManager.InstantiateBall(driver, {}, false, false, false);
    // A reference to the cloth's own list, so the despawn further down shows through it without
    // asking again.
    const auto& net = world.ballCourt.cloth.CapsuleColliders();
    ASSERT_EQ(net.size(), 2u);
    EXPECT_EQ(net[0].Get(), &early->gameObject());
    EXPECT_EQ(net[1].Get(), &late->gameObject());
    early->Despawn(true);
    ASSERT_EQ(net.size(), 1u);
    EXPECT_EQ(net[0].Get(), &late->gameObject());

    // An upgraded hoop model brings its own net, which gets the list at the next change.
    engine::GameObject& upgraded = world.scene.CreateGameObject("upgraded hoop");
    // Kept inactive until its cloth is assigned; switching it on is what makes it the hoop in use.
    upgraded.SetActive(false);
    NetCloth& newNet = world.scene.CreateGameObject("upgraded net", &upgraded).AddComponent<NetCloth>();
    upgraded.AddComponent<Hoop>().cloth = &newNet;
    upgraded.SetActive(true);
    EXPECT_EQ(hoop.HoopCloth(), &newNet);
    late->Despawn(true);
    EXPECT_TRUE(newNet.CapsuleColliders().empty());
}

TEST(HoopManagerTest, TheFiguresTurnTowardsTheFloorUnderTheAimPointWhileTheHoopManagerIsOn) {
    World world;
    // The event gives the manager's target with the height taken out, so figures turning to it
    // stay upright, while the manager itself returns the full aim point.
    EXPECT_EQ(EventManager::GetThrowTargetPosition(), (engine::Vector3{1, 0, 0}));
    EXPECT_EQ(world.ballCourt.hoopManager.GetThrowTargetPosition(), balls::BallCourt::Target);
    // The position is asked for through an event that needs a subscriber to answer. With the hoop
    // object off there is none, and the query throws instead of returning a default.
    world.ballCourt.hoopObject.SetActive(false);
    EXPECT_THROW(EventManager::GetThrowTargetPosition(), engine::MissingSubscriberError);
}

TEST(BackboardTest, AnEnabledBackboardAnnouncesWhereTheCriticalFlashGoes) {
    engine::Scene scene;
    std::vector<engine::Vector3> announced;
    EventManager::OnBackboardEnabled.Subscribe(&announced, [&](Backboard* board) {
        announced.push_back(board->CriticalBackboardParticlePosition());
    });
    engine::GameObject& board = scene.CreateGameObject("backboard");
    // The announcement is made on enabling, so the position and the offset must be in place first.
    board.SetActive(false);
    board.localPosition = {1.2f, 3.5f, 0};
    board.AddComponent<Backboard>().criticalBackboardParticlePosition = {0, 0.5f, 0.25f};
    board.SetActive(true);
    EventManager::OnBackboardEnabled.Unsubscribe(&announced);
    // The board's position plus its local offset: 3.5 + 0.5 = 4.0 in height and 0 + 0.25 in depth.
    // Comparing the whole list also proves that there was exactly one announcement.
    EXPECT_EQ(announced, (std::vector<engine::Vector3>{{1.2f, 4.0f, 0.25f}}));
}

TEST(BallGlowerTest, ANewBallGetsItsTrailAndFullSizeAfterItsTimer) {
    engine::Scene scene;
    engine::Loop loop{scene, [] { return 0.0; }};
    engine::GameObject& ball = scene.CreateGameObject("ball");
    BallTrail& trail = ball.AddComponent<BallTrail>();
    Ball_Glower& glower = ball.AddComponent<Ball_Glower>();
    glower.scale = {1.5f, 1.5f, 1.5f};
    loop.RunFrame(0.02f); // its first frame: the wait begins
    loop.RunFrame(1.0f);
    // After the first frame 1.0 + 0.9 = 1.9 s have passed, which is still too early. The next 0.2
    // s makes 2.1 s, so the check brackets a wait of about two seconds.
    loop.RunFrame(0.9f);
    EXPECT_FALSE(trail.emitting);
    EXPECT_EQ(ball.localScale, (engine::Vector3{1, 1, 1}));
    loop.RunFrame(0.2f);
    EXPECT_TRUE(trail.emitting);
    EXPECT_EQ(ball.localScale, glower.scale);
}

TEST(BlobShadowControllerTest, TheShadowFollowsTheBodyOnTheFloorAtItsOwnHeight) {
    engine::Scene scene;
    engine::Loop loop{scene, [] { return 0.0; }};
    engine::GameObject& body = scene.CreateGameObject("animated body");
    engine::GameObject& shadow = scene.CreateGameObject("shadow");
    shadow.SetActive(false);
    shadow.localPosition = {0, 0.02f, 0};
    BlobShadowController& controller = shadow.AddComponent<BlobShadowController>();
    controller.playerAnimatedTransform = &body;
    shadow.SetActive(true);
    body.localPosition = {2, 1.4f, -3};
    loop.RunFrame(0.02f);
    // x and z come from the body and the height from the shadow: the body's 1.4 is ignored and
    // 0.02 stays, even when the figure leaves the floor.
    EXPECT_EQ(shadow.WorldPosition(), (engine::Vector3{2, 0.02f, -3}));
    // With updates off the shadow holds its last place, although the body has moved on to (5, 1,
    // 5).
    controller.isPositionUpdateEnabled = false;
    body.localPosition = {5, 1, 5};
    loop.RunFrame(0.02f);
    EXPECT_EQ(shadow.WorldPosition(), (engine::Vector3{2, 0.02f, -3}));
}

TEST(BallTrailTest, TheTrailKeepsTheRecentPathWhileEmittingAndForgetsItOnClear) {
    engine::Scene scene;
    engine::Loop loop{scene, [] { return 0.0; }};
    engine::GameObject& ball = scene.CreateGameObject("ball");
    BallTrail& trail = ball.AddComponent<BallTrail>();
    trail.time = 0.1f;
    loop.RunFrame(0.02f);
    EXPECT_TRUE(trail.Points().empty()); // not emitting yet
    trail.emitting = true;
    // Forty frames of 0.02 s make 0.8 s of path, far more than the 0.1 s the trail keeps, so old
    // points have to be dropped.
    for (int i = 1; i <= 40; ++i) {
        ball.localPosition = {0.1f * i, 0, 0};
        loop.RunFrame(0.02f);
    }
    // Only the last 0.1 s of the path are kept, newest last.
    ASSERT_FALSE(trail.Points().empty());
    // A span of 0.1 s holds five steps of 0.02 s, which have at most six end points.
    EXPECT_LE(trail.Points().size(), 6u);
    EXPECT_EQ(trail.Points().back().position, (engine::Vector3{4, 0, 0}));
    trail.Clear();
    EXPECT_TRUE(trail.Points().empty());
}

} // namespace
