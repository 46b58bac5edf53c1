/*
 * Checks how a scene creates, activates, updates, pauses and destroys objects, and how handles,
 * searches and transforms behave along the way. Several tests hang Probe components on objects; a
 * Probe appends its name and the callback to a shared Log, so comparing the whole log proves order
 * as well as presence. Adding components and switching objects on or off writes to the log at
 * once, while Start, Update and deferred destruction need Loop::RunFrame. Clearing the log between
 * phases limits a comparison to what came after. Objects are held by reference, so a reference is
 * not used once its object has been destroyed.
 */
#include "engine/core/Handle.h"
#include "engine/core/Loop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Holds a bare pointer to the test's log. The tests declare the Log before the Scene, so it is
// destroyed after the scene and outlasts the probes that write to it.
struct Probe : engine::Component {
    std::vector<std::string>* log;
    std::string name;
    Probe(std::vector<std::string>* l, std::string n) : Component(true), log(l), name(std::move(n)) {}
    void Awake() override { log->push_back(name + ".Awake"); }
    void OnEnable() override { log->push_back(name + ".OnEnable"); }
    void Start() override { log->push_back(name + ".Start"); }
    void Update() override { log->push_back(name + ".Update"); }
    void OnDisable() override { log->push_back(name + ".OnDisable"); }
    void OnDestroy() override { log->push_back(name + ".OnDestroy"); }
    void OnApplicationPause(bool paused) override { log->push_back(name + (paused ? ".Pause" : ".Resume")); }
};

using Log = std::vector<std::string>;

TEST(Scene, LifecycleRunsInOrderAndFollowsTheHierarchy) {
    Log log;
    engine::Scene scene;
    engine::Loop loop(scene);
    auto& parent = scene.CreateGameObject("parent");
    auto& child = scene.CreateGameObject("child", &parent);
    child.AddComponent<Probe>(&log, "p");
    EXPECT_EQ(log, (Log{"p.Awake", "p.OnEnable"}));

    // Start is held back until the first frame and then runs just before that frame's Update.
    loop.RunFrame(0.016f);
    EXPECT_EQ(log, (Log{"p.Awake", "p.OnEnable", "p.Start", "p.Update"}));

    log.clear();
    parent.SetActive(false);
    // The child's own flag is still on here, yet it gets no Update because its parent is off.
    // Switching the child off afterwards adds no second OnDisable, since its component is already
    // disabled.
    loop.RunFrame(0.016f);
    child.SetActive(false);
    parent.SetActive(true); // child still inactive itself
    EXPECT_EQ(log, (Log{"p.OnDisable"}));
    // Now both flags are on, so the component is enabled again. Awake and Start do not come back:
    // they ran once, before the log was cleared.
    child.SetActive(true);
    loop.RunFrame(0.016f);
    EXPECT_EQ(log, (Log{"p.OnDisable", "p.OnEnable", "p.Update"}));

    log.clear();
    // Destruction is deferred, so the child still gets its Update in this frame before OnDisable
    // and OnDestroy. It goes with its parent, which brings the object count to 0.
    scene.Destroy(parent); // at the end of the frame
    loop.RunFrame(0.016f);
    EXPECT_EQ(log, (Log{"p.Update", "p.OnDisable", "p.OnDestroy"}));
    EXPECT_EQ(scene.ObjectCount(), 0u);
}

TEST(Scene, AwakeWaitsUntilTheObjectIsFirstActive) {
    Log log;
    engine::Scene scene;
    auto& object = scene.CreateGameObject("sleeper");
    // Must come before AddComponent: on an active object Awake and OnEnable would run during the
    // add.
    object.SetActive(false);
    object.AddComponent<Probe>(&log, "s");
    EXPECT_TRUE(log.empty());
    object.SetActive(true);
    EXPECT_EQ(log, (Log{"s.Awake", "s.OnEnable"}));
}

TEST(Scene, HandlesReadAsNoneOnceTheObjectIsDestroyed) {
    Log log;
    engine::Scene scene;
    auto& object = scene.CreateGameObject("target");
    engine::Handle<Probe> probe = &object.AddComponent<Probe>(&log, "t");
    engine::Handle<engine::GameObject> handle = &object;
    EXPECT_TRUE(probe);
    // Leaves the reference `object` dangling, so from here on the object is asked about only
    // through the handles, which must notice the loss themselves.
    scene.DestroyImmediate(object);
    EXPECT_FALSE(probe);
    EXPECT_FALSE(handle);
    auto& reused = scene.CreateGameObject("reused");
    EXPECT_FALSE(handle) << "a new object in the same slot must not revive an old handle";
    EXPECT_EQ(engine::Handle<engine::GameObject>(&reused).Get(), &reused);
}

TEST(Scene, FindsObjectsByPathTagAndType) {
    Log log;
    engine::Scene scene;
    auto& root = scene.CreateGameObject("Canvas");
    auto& bar = scene.CreateGameObject("TopBar", &root);
    auto& money = scene.CreateGameObject("Money", &bar);
    money.SetTag("Writeable");
    money.AddComponent<Probe>(&log, "m");
    EXPECT_EQ(scene.Find("Canvas/TopBar/Money"), &money);
    EXPECT_EQ(scene.Find("Canvas/Missing"), nullptr);
    EXPECT_EQ(scene.FindWithTag("Writeable"), &money);
    EXPECT_NE(scene.FindObjectOfType<Probe>(), nullptr);
    // The search has to go down two levels, from Canvas through TopBar to Money.
    EXPECT_NE(root.GetComponentInChildren<Probe>(), nullptr);
}

// A component is found by its own type or a base, the first of its kind in the order added; asking
// for one before it is added and again after, or for many kinds in turn, finds what is there now.
TEST(Scene, ComponentsAreFoundByKindAsTheyAreNow) {
    struct Base : engine::Component {};
    struct Derived : Base {};
    struct Other : engine::Component {};
    // Not a Component, so a search for it must reach across from the component to its other base.
    // That base can sit at a different address within the object, which is why the expected
    // pointer is cast to Mixin*.
    struct Mixin {
        virtual ~Mixin() = default;
    };
    struct WithMixin : engine::Component, Mixin {};
    struct A : engine::Component {};
    struct B : engine::Component {};
    struct C : engine::Component {};
    engine::Scene scene;
    auto& object = scene.CreateGameObject("object");
    // A miss made on purpose before the add: if the lookup remembered "none" for Base, the search
    // after adding Derived would still come back empty.
    EXPECT_EQ(object.GetComponent<Base>(), nullptr);
    auto& derived = object.AddComponent<Derived>();
    EXPECT_EQ(object.GetComponent<Base>(), &derived) << "added after a search that found none";
    object.AddComponent<Base>();
    EXPECT_EQ(object.GetComponent<Base>(), &derived) << "the first of its kind";
    EXPECT_EQ(object.GetComponent<Other>(), nullptr);
    auto& mixed = object.AddComponent<WithMixin>();
    EXPECT_EQ(object.GetComponent<Mixin>(), static_cast<Mixin*>(&mixed));
    // Mixes misses and hits for five kinds over three rounds, so an answer kept for one kind
    // cannot pass for another's. C, missed three times here, must still be found once it is added
    // below.
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(object.GetComponent<A>(), nullptr);
        EXPECT_EQ(object.GetComponent<B>(), nullptr);
        EXPECT_EQ(object.GetComponent<C>(), nullptr);
        EXPECT_EQ(object.GetComponent<Derived>(), &derived);
        EXPECT_EQ(object.GetComponent<Mixin>(), static_cast<Mixin*>(&mixed));
    }
    auto& c = object.AddComponent<C>();
    EXPECT_EQ(object.GetComponent<C>(), &c);
}

TEST(Scene, PauseNoticesReachLiveComponentsOnce) {
    Log log;
    engine::Scene scene;
    engine::Loop loop(scene);
    scene.CreateGameObject("a").AddComponent<Probe>(&log, "a");
    auto& off = scene.CreateGameObject("b");
    off.AddComponent<Probe>(&log, "b").SetEnabled(false);
    // Drops the Awake, OnEnable and OnDisable entries of the setup, leaving the notices alone to
    // be compared.
    log.clear();
    loop.SendApplicationPause(true);
    // Repeats the state already sent, so it must add no second "a.Pause". The disabled "b" hears
    // neither the pause nor the resume.
    loop.SendApplicationPause(true);
    loop.SendApplicationPause(false);
    EXPECT_EQ(log, (Log{"a.Pause", "a.Resume"}));
}

} // namespace

TEST(TransformTest, WorldPlacementFollowsParentRotationAndScale) {
    engine::Scene scene;
    engine::GameObject& parent = scene.CreateGameObject("Parent");
    engine::GameObject& child = scene.CreateGameObject("Child", &parent);
    parent.localPosition = {1, 0, 0};
    parent.localRotation = engine::Quaternion::AngleAxis(90, {0, 1, 0});
    parent.localScale = {2, 2, 2};
    child.localPosition = {0, 0, 1};

    // Scale comes first, then rotation, then the parent's position: (0, 0, 1) becomes (0, 0, 2),
    // turns to (2, 0, 0) and ends at (3, 0, 0).
    engine::Vector3 world = child.WorldPosition();
    EXPECT_NEAR(world.x, 3, 1e-5);  // +z turned a quarter about y points along +x, twice as far
    EXPECT_NEAR(world.y, 0, 1e-5);
    EXPECT_NEAR(world.z, 0, 1e-5);

    // Setting a world position runs the same steps backwards. The turn about y leaves heights
    // alone and the parent is at height 0, so world y 4 divided by scale 2 gives local y 2.
    child.SetWorldPosition({1, 4, 0});
    EXPECT_NEAR(child.WorldPosition().y, 4, 1e-5);
    EXPECT_NEAR(child.localPosition.y, 2, 1e-5);
}
