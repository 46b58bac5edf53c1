/*
 * Passes hand-built ball contacts straight to the backboard, rim, net and ground components, then
 * reads back from the pool which clip started, on which group, how loud and where. No physics step
 * is involved, and only the rim's timing test steps frames. On the rim and the ground the expected
 * volume grows with the square of the contact's speed, and the ground test also scales it by whose
 * ball it is. The checks count playing sounds, so the sounds of one case are stopped before the
 * next one begins.
 */
#include "tests/court/audio/CourtAudioFixture.h"

#include "court/audio/AudioEventManager.h"
#include "court/audio/BallCollisionSoundFxPlayerOnBackboard.h"
#include "court/audio/BallCollisionSoundFxPlayerOnGround.h"
#include "court/audio/BallCollisionSoundFxPlayerOnNet.h"
#include "court/audio/BallCollisionSoundFxPlayerOnRim.h"

#include <cmath>

namespace {

// The default thrower is the player on the active slot, so the volume is not reduced unless a test
// names someone else. The collider and ball ids keep BallContact's own defaults; the rim needs
// both, and RimContact fills them in.
BallContact Contact(engine::Vector3 point, int thrower = CourtAudio::kActivePlayer, engine::Vector3 velocity = {0, -4, 0}) {
    BallContact contact;
    contact.point = point;
    contact.relativeVelocity = velocity;
    contact.ballPlayerId = thrower;
    contact.ballName = "Ball";
    return contact;
}

struct BallContactSound : CourtAudio {
    // A rim of three colliders (one object each) at the hoop.
    BallCollisionSoundFxPlayerOnRim& Rim() {
        auto& rim = AddTo<BallCollisionSoundFxPlayerOnRim>("Rim", {1, 3.3f, 0});
        for (auto [name, place] : {std::pair{"RimBack", RimColliderPosition::Back}, {"RimMiddle", RimColliderPosition::Middle},
                                   {"RimFront", RimColliderPosition::Front}})
            colliders[place] = &scene.CreateGameObject(name, &rim.gameObject());
        // The rim looks a hit up by the id of the collider's object, so a collider missing from
        // this map makes no sound.
        for (auto& [place, object] : colliders) rim.collidersPositions[object->GetObjectId()] = place;
        return rim;
    }
    // Rim() has to run first, because at() throws while colliders is still empty. The ball's id
    // matters as well: the rim keeps its last hit time per ball.
    BallContact RimContact(RimColliderPosition place, engine::GameObject& ball, int thrower = kActivePlayer) {
        BallContact contact = Contact({1, 3.3f, 0.2f}, thrower, {0, -3, 2});
        contact.thisCollider = colliders.at(place)->GetObjectId();
        contact.ball = ball.GetObjectId();
        return contact;
    }
    // Filled by Rim(). The pointers are borrowed from the scene, which owns the objects.
    std::map<RimColliderPosition, engine::GameObject*> colliders;
};

// The board is 1.05 high and 1.8 wide, so its edge starts 0.8 x hypot(0.525, 0.9) from the centre
// of its face; it stands turned and raised, as on a court.
TEST_F(BallContactSound, BackboardByMaterialAndPlace) {
    // y and z are offsets from the centre of the board's face, along its height and its width.
    struct Case { BackboardMaterial material; float y, z; const char* sound; };
    // hypot(0.525, 0.9) is about 1.042, so the edge zone starts about 0.834 from the centre. A hit
    // at z = 0.85 is therefore an edge hit, while (0.3, 0.3), at a distance of 0.424, is a middle
    // one. The factors 0.6 and 0.8 below form a unit vector, which puts that case exactly on the
    // limit, and the limit itself still counts as middle.
    const float edge = 0.8f * std::hypot(0.525f, 0.9f);
    const Case cases[] = {
        {BackboardMaterial::ROCK, 0, 0, "Ball_Backboard_Kaya_Middle"},
        {BackboardMaterial::ROCK, 0, 0.85f, "Ball_Backboard_Kaya_Edge"},
        {BackboardMaterial::METAL, 0.3f, 0.3f, "Ball_Backboard_Metal_Middle"},
        {BackboardMaterial::METAL, 0.5f, 0.7f, "Ball_Backboard_Metal_Edge"},
        {BackboardMaterial::PLEXI, 0.6f * edge, 0.8f * edge, "Ball_Backboard_Pleksi_Middle"}, // exactly at the edge distance
        {BackboardMaterial::PLEXI, 0.6f * edge, 0.8f * edge + 0.01f, "Ball_Backboard_Pleksi_Edge"},
        {BackboardMaterial::WOOD, -0.2f, 0.1f, "Ball_Backboard_Tahta_Middle"},
        {BackboardMaterial::WOOD, -0.5f, -0.8f, "Ball_Backboard_Tahta_Edge"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sound);
        engine::GameObject& object = scene.CreateGameObject("Backboard");
        // The object stays inactive until material and size are set, because distanceForEdge is
        // derived from the size and is checked right after activation.
        object.SetActive(false);
        object.localPosition = {1.4f, 3.5f, 0};
        object.localRotation = engine::Quaternion::AngleAxis(90, {0, 1, 0});
        auto& board = object.AddComponent<BallCollisionSoundFxPlayerOnBackboard>();
        board.backboardMaterial = c.material;
        board.boxColliderSize = {0.1f, 1.05f, 1.8f};
        object.SetActive(true);
        EXPECT_NEAR(board.distanceForEdge, edge, 1e-5f);

        // 0.05 is half the board's thickness, so the point lies on the face. The thickness must
        // not enter the distance: measured from the middle of the box, the case on the limit would
        // come to about 0.835 and turn into an edge hit. TransformPoint applies the turn and the
        // raise, as contacts carry world positions.
        const engine::Vector3 hit = object.TransformPoint({0.05f, c.y, c.z});
        board.OnBallContact(Contact(hit));
        const auto playing = PlayingSounds();
        ASSERT_EQ(playing.size(), 1u);
        EXPECT_EQ(playing[0].clip, c.sound);
        EXPECT_EQ(playing[0].group, "Ball");
        // Full volume although the contact's speed is only 4; by the ground's rule of 0.007 x
        // |v|^2 it would be 0.112.
        EXPECT_FLOAT_EQ(playing[0].volume, 1);
        EXPECT_NEAR((playing[0].position - hit).Length(), 0, 1e-4f);
        EXPECT_FALSE(playing[0].bypassReverbZones);
        StopAll();
    }
}

TEST_F(BallContactSound, RimByColliderNetByMaterialGroundByFloor) {
    auto& rim = Rim();
    engine::GameObject& ball = scene.CreateGameObject("Ball");
    // v = (0, -3, 2): |v|^2 x 0.007 = 0.091
    for (auto [place, sound] : {std::pair{RimColliderPosition::Back, "Ball_Hoop_Back"},
                                {RimColliderPosition::Middle, "Ball_Hoop_Middle"},
                                {RimColliderPosition::Front, "Ball_Hoop_Front"}}) {
        SCOPED_TRACE(sound);
        // The same ball hits three times with no frame in between, so without clearing the times
        // the rim's repeat guard would silence the second and third hit.
        rim.hitTimes.clear();
        rim.OnBallContact(RimContact(place, ball));
        const auto playing = PlayingSounds();
        ASSERT_EQ(playing.size(), 1u);
        EXPECT_EQ(playing[0].clip, sound);
        EXPECT_EQ(playing[0].group, "Ball");
        // The rim adds a base of 0.2 to the speed part, which gives 0.291 here.
        EXPECT_NEAR(playing[0].volume, 0.091f + 0.2f, 1e-5f);
        StopAll();
    }
    EXPECT_EQ(rim.gameObject().tag(), "Hoop");

    // A collider the rim does not know, and a contact without points, are silent.
    BallContact stray = RimContact(RimColliderPosition::Back, ball);
    // The rim's own object is not among the registered colliders, which makes its id an unknown
    // one.
    stray.thisCollider = rim.gameObject().GetObjectId();
    // Cleared so that the silence comes from the unknown collider and not from the guard left by
    // the Front hit.
    rim.hitTimes.clear();
    rim.OnBallContact(stray);
    BallContact pointless = RimContact(RimColliderPosition::Back, ball);
    pointless.hasContactPoint = false;
    rim.OnBallContact(pointless);
    EXPECT_TRUE(PlayingSounds().empty());

    for (auto [material, sound] : {std::pair{RimNetMaterial::Rope, "Ball_RimNet_Normal"}, {RimNetMaterial::Chain, "Ball_RimNet_Zincir"}}) {
        SCOPED_TRACE(sound);
        engine::GameObject& object = scene.CreateGameObject("Net");
        object.SetActive(false);
        object.localPosition = {1, 3.0f, 0};
        auto& net = object.AddComponent<BallCollisionSoundFxPlayerOnNet>();
        net.rimNetMaterial = material;
        object.SetActive(true);
        object.localPosition = {9, 9, 9}; // the net sounds where it was when enabled
        // The call carries the thrower but no point or speed, so the net has to supply both the
        // place and the volume of 0.8 itself.
        net.OnBallEntered(kActivePlayer);
        const auto playing = PlayingSounds();
        ASSERT_EQ(playing.size(), 1u);
        EXPECT_EQ(playing[0].clip, sound);
        EXPECT_EQ(playing[0].group, "Ball");
        EXPECT_FLOAT_EQ(playing[0].volume, 0.8f);
        EXPECT_EQ(playing[0].position, (engine::Vector3{1, 3.0f, 0}));
        StopAll();
    }

    auto& ground = AddTo<BallCollisionSoundFxPlayerOnGround>("Ground");
    ground.OnBallContact(Contact({2, 0, 1}, kActivePlayer, {0, -10, 0}));
    // The animation's bounce is a static event, heard by the ground while it is enabled. It brings
    // a place but no speed, hence the full volume of 1 expected below.
    AudioEventManager::BallHitGroundFromAnimation({3, 0, 2});
    const auto playing = PlayingSounds();
    ASSERT_EQ(playing.size(), 2u);
    EXPECT_EQ(playing[0].clip, "Ball_Ground_Parke");
    EXPECT_NEAR(playing[0].volume, 0.7f, 1e-5f); // 100 x 0.007
    EXPECT_EQ(playing[1].clip, "Ball_Ground_Parke");
    EXPECT_FLOAT_EQ(playing[1].volume, 1);
    EXPECT_EQ(playing[1].position, (engine::Vector3{3, 0, 2}));

    // Disabled, the floor no longer answers the animation.
    StopAll();
    ground.SetEnabled(false);
    AudioEventManager::BallHitGroundFromAnimation({3, 0, 2});
    EXPECT_TRUE(PlayingSounds().empty());
}

TEST_F(BallContactSound, OtherPlayersBallsAreQuieterOnlyInTheCourtView) {
    const float quieter = GameContstansHolder_SO::Instance().NotActivePlayersBallSoundMultiplier();
    // With a multiplier of 1 the cases below could not tell a reduced ball from a full one.
    ASSERT_LT(quieter, 1);
    auto& ground = AddTo<BallCollisionSoundFxPlayerOnGround>("Ground");
    // activeCard is either kActivePlayer or -1, and -1 stands for an empty slot. A thrower of -1
    // then counts as the active player, while kNoBall matches nobody and stays quieter even with
    // the slot empty.
    struct Case { const char* what; int thrower; MainState view; int activeCard; float factor; };
    const Case cases[] = {
        {"the active player's ball", kActivePlayer, MainState::Game, kActivePlayer, 1},
        {"another player's ball", 3, MainState::Game, kActivePlayer, quieter},
        {"another player's ball in the overview", 3, MainState::Overview, kActivePlayer, 1},
        {"a body with no ball", BallContact::kNoBall, MainState::Game, kActivePlayer, quieter},

        {"no active player, a ball of id -1", -1, MainState::Game, -1, 1},
        {"no ball and no active player", BallContact::kNoBall, MainState::Game, -1, quieter},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GlobalVariablesHolder_SO::Instance().gameState.mainState = c.view;
        activeSlot.AssignedPlayer(c.activeCard == kActivePlayer ? &card : nullptr);
        ground.OnBallContact(Contact({0, 0, 0}, c.thrower, {0, -10, 0}));
        const auto playing = PlayingSounds();
        ASSERT_EQ(playing.size(), 1u);
        // A speed of 10 gives 100 x 0.007 = 0.7 before the factor.
        EXPECT_NEAR(playing[0].volume, 0.7f * c.factor, 1e-5f);
        StopAll();
    }
    GlobalVariablesHolder_SO::Instance().gameState.mainState = MainState::Game;
}

// The guard is kept per ball and runs from the last hit that sounded. Game time since the first
// hit is 0.2 s at the second try, 0.2 + 0.3 x 0.25 = 0.275 s at the third and 0.375 s at the last,
// which is the first one past 0.3 s.
TEST_F(BallContactSound, RimSoundsOncePerBallPerThreeTenthsOfGameTime) {
    auto& rim = Rim();
    engine::GameObject& first = scene.CreateGameObject("Ball 1");
    engine::GameObject& second = scene.CreateGameObject("Ball 2");
    auto count = [&] { return PlayingSounds().size(); };

    rim.OnBallContact(RimContact(RimColliderPosition::Front, first));
    rim.OnBallContact(RimContact(RimColliderPosition::Back, second)); // another ball at once
    EXPECT_EQ(count(), 2u);
    StopAll();

    Frames(0.2f);
    rim.OnBallContact(RimContact(RimColliderPosition::Middle, first)); // a rattle: silent
    EXPECT_EQ(count(), 0u);

    // The guard counts game time: slowed down, 0.3 s of frames are not enough.
    engine::Time::SetTimeScale(0.25f);
    Frames(0.3f);
    rim.OnBallContact(RimContact(RimColliderPosition::Middle, first));
    EXPECT_EQ(count(), 0u);
    engine::Time::SetTimeScale(1);

    Frames(0.1f);
    // This sounds only because the silent hits did not restart the guard: just 0.175 s of game
    // time have passed since the rattle.
    rim.OnBallContact(RimContact(RimColliderPosition::Middle, first));
    EXPECT_EQ(count(), 1u);
    // One entry per ball: a repeated hit updates the ball's time instead of adding another.
    EXPECT_EQ(rim.hitTimes.size(), 2u);
}

} // namespace
