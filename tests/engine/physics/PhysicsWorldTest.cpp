/*
 * Runs small scenes through PhysicsWorld and compares where objects end up, and which notices they
 * got, with values worked out by hand from free fall and the sizes of the shapes. Tests usually
 * place objects, step 0.02 s at a time until a contact or for a fixed count, then read positions
 * and recorders. Parameterized suites repeat one scene with other materials, detection modes or
 * positions. Tolerances leave room for motion being computed in steps, while exact comparisons
 * mark places where nothing may move at all.
 */
#include "PhysicsTestSupport.h"

#include "engine/core/Handle.h"
#include "engine/core/Loop.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

namespace engine::testing {
namespace {

constexpr Vector3 kHoop{1, 3.3f, 0};
// With rim spheres of radius 0.03 the free opening has radius 0.20, which leaves a centred ball of
// radius 0.12 a margin of 0.08 on each side.
constexpr float kRingRadius = 0.23f;

// A rim of twelve small spheres around kHoop, a "Basket" trigger under it and the ground.
class HoopFixture : public PhysicsFixture {
protected:
    std::vector<GameObject*> rim;
    GameObject* basket = nullptr;

    void SetUp() override {
        // The spheres stand 30 degrees apart: i = 3 gives a = pi / 2, so Rim3 lies 0.23 along +z
        // from the centre, and Rim0 lies along +x. Neighbouring centres are about 0.12 apart, too
        // close for the ball to slip between them. They get no Rigidbody, so they stay put when
        // hit.
        for (int i = 0; i < 12; ++i) {
            const float a = static_cast<float>(i) * 2 * kPi / 12;
            GameObject& part = Object("Rim" + std::to_string(i),
                                      kHoop + Vector3{kRingRadius * std::cos(a), 0, kRingRadius * std::sin(a)}, "Hoop");
            Sphere(part, 0.03f).material.bounciness = 0.5f;
            part.AddComponent<NoticeRecorder>();
            rim.push_back(&part);
        }
        // The box is 0.1 high and centred at y 3.1, so the trigger spans y 3.05 to 3.15, wholly
        // below the rim spheres.
        basket = &Object("Basket", kHoop - Vector3{0, 0.2f, 0}, "Basket");
        Box(*basket, {0.3f, 0.1f, 0.3f}, true);
        basket->AddComponent<NoticeRecorder>();
        GameObject& ground = Object("Ground", {0, 0, 0}, "Ground");
        ground.AddComponent<PlaneCollider>();
    }
};

TEST_F(HoopFixture, BallDroppedThroughTheRingEntersTheBasketOnceAndLeavesOnce) {
    GameObject& ball = Ball(kHoop + Vector3{0, 0.8f, 0});
    Steps(150); // long enough to land and bounce on the ground below

    // Comparing whole lists also proves the count. A second entry would show if the ball bounced
    // from the ground back up to the trigger's underside at y 3.05.
    EXPECT_EQ(Recorder(ball).triggerEnters, std::vector<std::string>{"Basket"});
    EXPECT_EQ(Recorder(ball).triggerExits, std::vector<std::string>{"Basket"});
    EXPECT_EQ(Recorder(*basket).triggerEnters, std::vector<std::string>{"Ball"});
    for (GameObject* part : rim) EXPECT_TRUE(Recorder(*part).collisions.empty()) << part->name();
    ASSERT_FALSE(Recorder(ball).collisions.empty());
    EXPECT_EQ(Recorder(ball).collisions.front().otherTag, "Ground");
    EXPECT_LT(ball.WorldPosition().y, 0.5f);
}

TEST_F(HoopFixture, BallOnTheRimReportsOneEnterToBothSidesWithContactAndVelocity) {
    GameObject& target = *rim[0]; // at kHoop + (kRingRadius, 0, 0)
    // The small sideways offset keeps the ball off the exact top of the sphere, yet the contact
    // normal stays almost vertical: 0.02 sideways against a centre distance of 0.15.
    GameObject& ball = Ball(target.WorldPosition() + Vector3{0.02f, 0.6f, 0});

    // Works as a flag: -1 until the rim has recorded a hit, then 0, which ends the loop right
    // after the step that made the contact. The limit of 100 steps turns a miss into a failure
    // instead of an endless loop.
    int stepsAfterHit = -1;
    for (int i = 0; i < 100 && stepsAfterHit < 0; ++i) {
        Steps(1);
        if (!Recorder(target).collisions.empty()) stepsAfterHit = 0;
    }
    ASSERT_EQ(stepsAfterHit, 0) << "the ball never reached the rim";
    Steps(5); // the contact lasts: no second notice for the same touch

    ASSERT_EQ(Recorder(target).collisions.size(), 1u);
    // A reference into the recorder's vector, which a new notice could reallocate; it holds
    // because the test takes no further steps.
    const auto& rimSide = Recorder(target).collisions.front();
    EXPECT_EQ(rimSide.otherName, "Ball");
    EXPECT_TRUE(rimSide.otherHasBody);
    EXPECT_EQ(rimSide.thisCollider, target.GetComponent<SphereCollider>());
    EXPECT_GE(rimSide.contactCount, 1);
    // The contact should lie on the rim sphere's surface, 0.03 from its centre. The spheres first
    // touch with centres 0.12 + 0.03 = 0.15 apart, hence the fall of 0.6 - 0.15 in the next check.
    EXPECT_NEAR(Vector3::Distance(rimSide.point, target.WorldPosition()), 0.03f, 0.02f);
    // Falling from 0.6 m: about 3.2 m/s downwards, seen from the rim.
    EXPECT_NEAR(rimSide.relativeVelocity.y, -std::sqrt(2 * 9.81f * (0.6f - 0.15f)), 0.4f);
    EXPECT_LT(rimSide.normal.y, -0.5f) << "the normal points from the ball down towards the rim";

    const auto& ballSide = Recorder(ball).collisions;
    ASSERT_EQ(ballSide.size(), 1u);
    EXPECT_EQ(ballSide.front().otherTag, "Hoop");
    EXPECT_EQ(ballSide.front().otherName, "Rim0");
    // The rim sphere is a collider without a body, so the ball's notice has a null rigidbody,
    // while the rim's notice has the ball's.
    EXPECT_FALSE(ballSide.front().otherHasBody);
    // The two notices mirror each other: the relative velocity changes sign, and each normal
    // points towards the receiver's own side.
    EXPECT_NEAR(ballSide.front().relativeVelocity.y, -rimSide.relativeVelocity.y, 1e-4f);
    EXPECT_GT(ballSide.front().normal.y, 0.5f);
}

TEST_F(PhysicsFixture, ABallComingToRestHasOneEnterAndThenSleeps) {
    GameObject& ground = Object("Ground", {0, 0, 0}, "Ground");
    ground.AddComponent<PlaneCollider>();
    GameObject& ball = Ball({0, 0.5f, 0});
    // Replaces the helper's 0.6, since a rebound would lift the ball off and make a second,
    // genuine enter.
    ball.GetComponent<SphereCollider>()->material.bounciness = 0;
    Steps(300);
    EXPECT_EQ(Recorder(ball).collisions.size(), 1u) << "a lasting contact must not flicker into new enters";
    EXPECT_NEAR(ball.WorldPosition().y, 0.12f, 0.02f);
    EXPECT_TRUE(ball.GetComponent<Rigidbody>()->IsSleeping());
    ball.GetComponent<Rigidbody>()->SetVelocity({0, 3, 0}); // a push wakes it
    EXPECT_FALSE(ball.GetComponent<Rigidbody>()->IsSleeping());
    // In 0.1 s at 3 m/s the ball rises about 0.25 m from its rest height of 0.12, well past the
    // 0.2 checked next.
    Steps(5);
    EXPECT_GT(ball.WorldPosition().y, 0.2f);
}

struct BounceCase {
    // The two values are averaged before they act: 1 and 0 give 0.5, so a 1 m drop should rebound
    // to about 0.25 m, inside that case's band of 0.18 to 0.32.
    float ballBounciness, groundBounciness;
    float lowest, highest; // rebound height after the first bounce, from a 1 m drop
};
class Bounce : public PhysicsFixture, public ::testing::WithParamInterface<BounceCase> {};

TEST_P(Bounce, ReboundFollowsTheMeanBouncinessOfBothSurfaces) {
    GameObject& ground = Object("Ground", {0, 0, 0}, "Ground");
    ground.AddComponent<PlaneCollider>().material.bounciness = GetParam().groundBounciness;
    // A centre at 1.12 puts the underside of the ball 1 m above the plane, so the rebound height
    // in metres equals the height ratio.
    GameObject& ball = Ball({0, 1.12f, 0});
    ball.GetComponent<SphereCollider>()->material.bounciness = GetParam().ballBounciness;
    // Stepping one at a time finds the first contact, so that the peak below is measured from
    // there; measured earlier, it would pick up the drop height itself.
    for (int i = 0; i < 100 && Recorder(ball).collisions.empty(); ++i) Steps(1);
    ASSERT_FALSE(Recorder(ball).collisions.empty());
    float peak = 0;
    // These 1.2 s cover the top of the first rebound, reached after about 0.36 s in the liveliest
    // case. Later bounces are lower and can't raise the maximum.
    for (int i = 0; i < 60; ++i) {
        Steps(1);
        peak = std::max(peak, ball.WorldPosition().y - 0.12f);
    }
    EXPECT_GE(peak, GetParam().lowest);
    EXPECT_LE(peak, GetParam().highest);
}

// Height ratio is the square of the combined bounciness: 0 -> 0, 0.5 -> 0.25, 0.8 -> 0.64.
INSTANTIATE_TEST_SUITE_P(Materials, Bounce,
                         ::testing::Values(BounceCase{0, 0, 0, 0.02f}, BounceCase{1, 0, 0.18f, 0.32f},
                                           BounceCase{0.8f, 0.8f, 0.5f, 0.75f}));

struct CcdCase {
    CollisionDetectionMode mode;
    bool stopped;
};
class BackboardCcd : public PhysicsFixture, public ::testing::WithParamInterface<CcdCase> {};

TEST_P(BackboardCcd, FastBallAgainstTheBackboard) {
    GameObject& board = Object("Backboard", {1.5f, 3.5f, 0}, "BackBoard");
    Box(board, {0.05f, 1.0f, 1.8f});
    board.AddComponent<NoticeRecorder>();
    GameObject& ball = Ball({0, 3.5f, 0}, 0.12f, GetParam().mode);
    auto& body = *ball.GetComponent<Rigidbody>();
    // Without gravity the ball keeps to y 3.5, the middle of the board, so the detection mode
    // alone decides the outcome.
    body.SetUseGravity(false);
    body.SetVelocity({80, 0, 0}); // 1.6 m per step, far more than the board and ball together
    Steps(10);
    // A free ball would be at x 1.6 after one step, already beyond the board's centre at 1.5. The
    // discrete case checks only the side the ball ends on, not whether a notice came.
    if (GetParam().stopped) {
        EXPECT_LT(ball.WorldPosition().x, 1.5f);
        ASSERT_EQ(Recorder(board).collisions.size(), 1u);
        EXPECT_EQ(Recorder(ball).collisions.front().otherTag, "BackBoard");
    } else {
        EXPECT_GT(ball.WorldPosition().x, 1.5f) << "without sweeping the ball tunnels (the case CCD is for)";
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, BackboardCcd,
                         ::testing::Values(CcdCase{CollisionDetectionMode::Continuous, true},
                                           CcdCase{CollisionDetectionMode::Discrete, false}));

TEST_F(PhysicsFixture, KinematicBodyFollowsItsTransformAndLeavesWithTheSpeedGivenToIt) {
    GameObject& trigger = Object("Basket", {0, 2, 0}, "Basket");
    Box(trigger, {1, 0.2f, 1}, true);
    GameObject& ball = Ball({0, 3, 0});
    auto& body = *ball.GetComponent<Rigidbody>();
    body.SetKinematic(true);
    body.SetDetectCollisions(false);
    Steps(20);
    EXPECT_EQ(ball.WorldPosition(), (Vector3{0, 3, 0})) << "a kinematic body does not fall";

    // The trigger spans y 1.9 to 2.1, so the ball now sits inside it; the empty list checked below
    // comes from detection being off, not from a miss.
    ball.localPosition = {0, 2, 0}; // moved through the trigger by its owner, unseen
    Steps(3);
    EXPECT_EQ(ball.WorldPosition(), (Vector3{0, 2, 0}));
    EXPECT_TRUE(Recorder(ball).triggerEnters.empty());

    ball.localPosition = {0, 3, 0};
    // Set while the body is still kinematic: the speed has to survive the switch to dynamic, as
    // when a held ball is released with a throw.
    body.SetVelocity({2, 0, 0});
    body.SetKinematic(false);
    body.SetDetectCollisions(true);
    EXPECT_NEAR(body.velocity().x, 2, 1e-5f);
    Steps(25); // half a second: 1 m along x, about 1.2 m down
    EXPECT_NEAR(ball.WorldPosition().x, 1.0f, 0.05f);
    EXPECT_NEAR(ball.WorldPosition().y, 3 - 0.5f * 9.81f * 0.25f, 0.1f);

    // Turning kinematic drops the velocity at once, without a step, and the ball then hangs where
    // it was.
    body.SetKinematic(true);
    EXPECT_EQ(body.velocity(), Vector3{});
    const Vector3 held = ball.WorldPosition();
    Steps(5);
    EXPECT_EQ(ball.WorldPosition(), held);
}

// A kinematic body that has stood still for longer than the physics lets a body rest before it
// sleeps still stops a ball, where it stood or where it was moved to after the rest.
class KinematicAfterRest : public PhysicsFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(KinematicAfterRest, StopsABallWhereItStands) {
    // False leaves the rim at x 0, true moves it to x 3 after its long rest, through the transform
    // alone.
    const bool moved = GetParam();
    GameObject& rim = Object("Rim", {0, 1, 0}, "Hoop");
    auto& rimBody = rim.AddComponent<Rigidbody>();
    rimBody.SetKinematic(true);
    Box(rim, {1, 0.1f, 1});
    Steps(200); // four seconds of standing still
    EXPECT_FALSE(rimBody.IsSleeping());
    const Vector3 stand = moved ? Vector3{3, 1, 0} : Vector3{0, 1, 0};
    rim.localPosition = stand;

    GameObject& ball = Ball(stand + Vector3{0, 1, 0});
    Steps(50);
    ASSERT_FALSE(Recorder(ball).collisions.empty()) << "the ball fell through";
    EXPECT_EQ(Recorder(ball).collisions.front().otherName, "Rim");
    // Rim centre plus half the box height plus the ball's radius: 1 + 0.05 + 0.12 = 1.17 in both
    // cases.
    EXPECT_NEAR(ball.WorldPosition().y, stand.y + 0.05f + 0.12f, 0.03f) << "the ball rests on the rim";
    EXPECT_EQ(rim.WorldPosition(), stand);
}

INSTANTIATE_TEST_SUITE_P(StillOrMoved, KinematicAfterRest, ::testing::Bool());

TEST_F(PhysicsFixture, AngularVelocityIsClampedOnSetAndAfterSteps) {
    GameObject& ball = Ball({0, 5, 0});
    auto& body = *ball.GetComponent<Rigidbody>();
    // The vector is 500 long and its x to z ratio is 4 to 3. The ratio check at the end shows that
    // the clamp shortens the whole vector; limiting each axis by itself could change the spin
    // axis.
    body.SetAngularVelocity({400, 0, 300}); // accumulated spin degrees handed over as a speed
    EXPECT_NEAR(body.angularVelocity().Length(), body.maxAngularVelocity(), 1e-4f);
    Steps(2);
    EXPECT_NEAR(body.angularVelocity().Length(), body.maxAngularVelocity(), 1e-3f);
    EXPECT_NEAR(body.angularVelocity().x / body.angularVelocity().z, 4.0f / 3.0f, 1e-3f);
}

TEST_F(PhysicsFixture, RaycastFindsTheClosestColliderByTagOrLayer) {
    GameObject& near = Object("Near", {0, 0, 2});
    Box(near, {1, 1, 0.1f}).layer = 3;
    // Carries the same tag as Far and stands closer, so the tag search below reaches Far only if
    // triggers are skipped.
    GameObject& sensor = Object("Sensor", {0, 0, 1}, "Writeable");
    Box(sensor, {1, 1, 0.1f}, true); // triggers are never hit
    GameObject& far = Object("Far", {0, 0, 5}, "Writeable");
    Box(far, {1, 1, 0.1f});

    RaycastHit hit;
    ASSERT_TRUE(world.Raycast({0, 0, 0}, {0, 0, 1}, 100, hit));
    EXPECT_EQ(&hit.collider->gameObject(), &near);
    // Boxes are 0.1 thick, so the front face of Near is at 2 - 0.05 = 1.95, and its normal points
    // back at the ray's origin.
    EXPECT_NEAR(hit.distance, 1.95f, 0.02f);
    EXPECT_NEAR(hit.normal.z, -1, 1e-3f);

    // Near lies in the way but has another tag: the search passes through it instead of stopping
    // there.
    ASSERT_TRUE(world.Raycast({0, 0, 0}, {0, 0, 1}, 100, "Writeable", hit));
    EXPECT_EQ(&hit.collider->gameObject(), &far);
    EXPECT_NEAR(hit.point.z, 4.95f, 0.02f);

    // The mask has every bit set except bit 3, the layer given to Near's collider.
    ASSERT_TRUE(world.Raycast({0, 0, 0}, {0, 0, 1}, 100, hit, ~(1u << 3)));
    EXPECT_EQ(&hit.collider->gameObject(), &far);

    // Far's front face is at 4.95, past the limit of 4. Once moved to z 3 it is at 2.95 and in
    // reach, and the query sees that without a step in between.
    EXPECT_FALSE(world.Raycast({0, 0, 0}, {0, 0, 1}, 4, "Writeable", hit)) << "beyond the ray's length";
    far.localPosition = {0, 0, 3}; // static colliders follow their object
    ASSERT_TRUE(world.Raycast({0, 0, 0}, {0, 0, 1}, 4, "Writeable", hit));
    EXPECT_NEAR(hit.distance, 2.95f, 0.02f);
}

TEST_F(PhysicsFixture, CompoundBodyTellsWhichOfItsCollidersWasHit) {
    GameObject& ground = Object("Ground", {0, 0, 0}, "Ground");
    ground.AddComponent<PlaneCollider>();
    ground.AddComponent<NoticeRecorder>();
    GameObject& dumbbell = Object("Dumbbell", {0, 1, 0});
    dumbbell.AddComponent<Rigidbody>();
    // The recorder sits on the parent, which has the body but no collider; the spheres are on
    // children that have no recorder.
    dumbbell.AddComponent<NoticeRecorder>();
    GameObject& low = scene.CreateGameObject("Low", &dumbbell);
    low.localPosition = {0, -0.3f, 0};
    auto& lowSphere = Sphere(low, 0.1f);
    GameObject& high = scene.CreateGameObject("High", &dumbbell);
    high.localPosition = {0, 0.3f, 0};
    Sphere(high, 0.1f);
    Steps(40);

    ASSERT_EQ(Recorder(ground).collisions.size(), 1u);
    // The ground is told the child that holds the collider, not the body's object; the body's own
    // notice names the sphere through thisCollider.
    EXPECT_EQ(Recorder(ground).collisions.front().otherName, "Low");
    ASSERT_EQ(Recorder(dumbbell).collisions.size(), 1u) << "the body's object hears about its child's contact";
    EXPECT_EQ(Recorder(dumbbell).collisions.front().thisCollider, &lowSphere);
    // At rest the lower sphere's centre is at 0.1 and the parent 0.3 above it.
    EXPECT_NEAR(dumbbell.WorldPosition().y, 0.4f, 0.03f);
}

TEST_F(PhysicsFixture, LoopStepsTheWorldInFixedStepsAndNoticesComeAfterTheStep) {
    Loop loop(scene, [] { return 0.0; });
    world.StepWith(loop);
    GameObject& ground = Object("Ground", {0, 0, 0}, "Ground");
    ground.AddComponent<PlaneCollider>();
    GameObject& ball = Ball({0, 1, 0});
    // The unused 0.01 s is carried over: with the next frame's 0.05 it makes 0.06 s, exactly three
    // steps of 0.02.
    loop.RunFrame(0.01f); // less than a fixed step: nothing moves
    EXPECT_EQ(ball.WorldPosition().y, 1.0f);
    loop.RunFrame(0.05f); // three steps due
    EXPECT_NEAR(ball.WorldPosition().y, 1 - 0.5f * 9.81f * 0.06f * 0.06f, 0.01f);
    // A frame of 1/60 s is shorter than a fixed step, so some frames run no step at all; the loop
    // waits for the notice rather than counting frames.
    for (int i = 0; i < 60 && Recorder(ball).collisions.empty(); ++i) loop.RunFrame(1.0f / 60);
    ASSERT_EQ(Recorder(ball).collisions.size(), 1u);
    EXPECT_LT(ball.WorldPosition().y, 0.2f) << "the notice comes with the step that made the contact";
}

// Uses no fixture, because the fixture's world exists before any object does, and here the objects
// have to come first.
TEST(PhysicsWorldOrder, ObjectsEnabledBeforeTheWorldJoinItWhenItIsMade) {
    Scene scene;
    GameObject& ground = scene.CreateGameObject("Ground");
    ground.AddComponent<PlaneCollider>();
    GameObject& ball = scene.CreateGameObject("Ball");
    ball.localPosition = {0, 1, 0};
    ball.AddComponent<Rigidbody>();
    ball.AddComponent<SphereCollider>().radius = 0.1f;
    ball.AddComponent<NoticeRecorder>();
    PhysicsWorld world(scene);
    for (int i = 0; i < 50; ++i) world.Step(0.02f);
    EXPECT_NEAR(ball.WorldPosition().y, 0.1f, 0.02f);
    EXPECT_EQ(ball.GetComponent<NoticeRecorder>()->collisions.size(), 1u);
}

TEST_F(PhysicsFixture, NoticeForAColliderDestroyedByAnEarlierHandlerIsDropped) {
    GameObject& ground = Object("Ground", {0, 0, 0}, "Ground");
    ground.AddComponent<PlaneCollider>();
    // Destroys the other object while notices are still being delivered, so the ball is gone
    // before its own turn comes.
    struct DestroyOther : Component {
        void OnCollisionEnter(const Collision& c) override { c.gameObject->scene().DestroyImmediate(*c.gameObject); }
    };
    ground.AddComponent<DestroyOther>();
    GameObject& ball = Ball({0, 0.3f, 0});
    // The reference ball dangles once the object is destroyed; the handle turns false instead, so
    // only the handle may be used after the steps.
    const Handle<GameObject> ballHandle(&ball);
    Steps(30);
    EXPECT_FALSE(ballHandle) << "the ground's handler removed the ball; the ball's own notice is skipped";
}

} // namespace
} // namespace engine::testing
