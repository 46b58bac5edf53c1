/*
 * Keeps a Bullet world in line with one Scene's colliders and rigidbodies and turns contacts into
 * notices. Registration leaves the placing to Resolve, which builds the shapes and enters them as
 * standalone objects or as children of a body's compound before the next step or ray. A step then
 * pulls transforms, simulates, pushes transforms, gathers touches and delivers notices. User
 * pointers and child indices lead from a Bullet object back to its Collider, so a body's
 * colliders_ must keep the order of its compound's children. Bullet holds bare pointers to shapes,
 * so an object leaves the world before its shape is freed.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/Scene.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace engine {

using bullet::Abs;
using bullet::FromBt;
using bullet::ToBt;

const std::string& Collision::tag() const { return gameObject->tag(); }

namespace {

// Who a Bullet object stands for.
enum OwnerKind : int { kStandaloneCollider = 1, kBody = 2 };

// Broadphase groups: static colliders meet moving bodies only, triggers meet bodies only.
constexpr int kStaticGroup = 1 << 0;
constexpr int kDynamicGroup = 1 << 1;
constexpr int kKinematicGroup = 1 << 2;
constexpr int kTriggerGroup = 1 << 3;
// Bullet pairs two objects only when each one's mask contains the other's group, so a new pairing
// has to be written into both masks. As they stand, static and kinematic do not meet, nor do two
// kinematic bodies, two triggers, or a trigger and a static collider.
constexpr int kStaticMask = kDynamicGroup;
constexpr int kDynamicMask = kStaticGroup | kDynamicGroup | kKinematicGroup | kTriggerGroup;
constexpr int kKinematicMask = kDynamicGroup | kTriggerGroup;
constexpr int kTriggerMask = kDynamicGroup | kKinematicGroup;

// Bullet's default is the product of the two values, with which a ball of 0.8 on a floor of 0
// would not bounce at all; the mean gives 0.4.
btScalar MeanRestitution(const btCollisionObject* a, const btCollisionObject* b) {
    return (a->getRestitution() + b->getRestitution()) * 0.5f;
}
btScalar MeanFriction(const btCollisionObject* a, const btCollisionObject* b) {
    return (a->getFriction() + b->getFriction()) * 0.5f;
}

// The casts check nothing, so the id must be one taken from a Collider. Callers treat null as a
// collider that is gone.
Collider* ColliderById(ObjectId id) { return static_cast<Collider*>(static_cast<Object*>(id.Resolve())); }

// The index fills the upper 32 bits and the generation the lower: index 2, generation 5 gives
// 0x0000000200000005. The same index under another generation is therefore a different key.
std::uint64_t KeyOf(ObjectId id) { return (std::uint64_t{id.index} << 32) | id.generation; }

// The world placement of a collider's shape.
btTransform ShapeTransform(const Collider& c) {
    const GameObject& o = c.gameObject();
    // A btTransform here carries place and rotation only; the scale is already in the dimensions
    // of the shape that CreateShape made.
    return ToBt(o.TransformPoint(c.center + c.ShapeOffset()), o.WorldRotation());
}

struct PairKey {
    std::uint64_t a = 0, b = 0;
    friend bool operator<(const PairKey& x, const PairKey& y) { return x.a != y.a ? x.a < y.a : x.b < y.b; }
    friend bool operator==(const PairKey&, const PairKey&) = default;
};

// The touching points of one collider pair in this step; a is the collider with the smaller id.
struct Touch {
    PairKey key;
    // Kept as ids and not as pointers, because a touch outlives its step in previousTouches and
    // its notice may be handled after a collider was destroyed.
    ObjectId a, b;
    bool trigger = false;
    Vector3 velocityA, velocityB; // of each side's body before the step
    int count = 0;
    std::array<btVector3, Collision::kMaxContacts> point;
    std::array<btVector3, Collision::kMaxContacts> normalOnB; // from b towards a
    std::array<btScalar, Collision::kMaxContacts> separation;
};

enum class NoticeKind { CollisionEnter, TriggerEnter, TriggerExit };

struct Notice {
    NoticeKind kind;
    Touch touch;
};

} // namespace

struct PhysicsWorld::Impl {
    // The world is built from the addresses of the four members above it, so they must stay
    // declared before it: members are constructed in this order and destroyed in reverse.
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};

    std::vector<Collider*> colliders; // every registered collider
    std::vector<Collider*> pending;   // registered, not yet placed in the world
    std::vector<Rigidbody*> bodies;
    std::vector<Touch> touches;       // this step
    std::vector<Touch> previousTouches; // pairs touching after the last step, sorted
    std::vector<Notice> notices;
    std::vector<Notice> delivering;
};

namespace {

// Links each scene to its world for PhysicsWorld::Of. An entry is made in the constructor and
// erased in the destructor, so a lookup does not return a destroyed world.
std::vector<std::pair<const Scene*, PhysicsWorld*>>& Registry() {
    static std::vector<std::pair<const Scene*, PhysicsWorld*>> registry;
    return registry;
}

template <typename T>
void EraseValue(std::vector<T*>& list, T* value) {
    if (auto it = std::find(list.begin(), list.end(), value); it != list.end()) list.erase(it);
}

} // namespace

namespace {
// Bullet times its own steps for its profiler, which nothing here reads.
void EnterNoProfileZone(const char*) {}
void LeaveNoProfileZone() {}
} // namespace

PhysicsWorld::PhysicsWorld(Scene& scene) : scene_(scene), impl_(std::make_unique<Impl>()) {
    // These four hooks are globals of Bullet, shared by every world in the process. Each new world
    // sets them to the same functions, so having several worlds does no harm to the rule.
    btSetCustomEnterProfileZoneFunc(&EnterNoProfileZone);
    btSetCustomLeaveProfileZoneFunc(&LeaveNoProfileZone);
    gCalculateCombinedRestitutionCallback = &MeanRestitution;
    gCalculateCombinedFrictionCallback = &MeanFriction;
    impl_->world.setGravity(ToBt(gravity_));
    // Bounds are brought up to date for what moves: the active bodies in each step, and a static
    // collider when its object has moved (see PullTransforms); static ones sleep.
    impl_->world.setForceUpdateAllAabbs(false);
    impl_->colliders.reserve(64);
    impl_->pending.reserve(64);
    impl_->bodies.reserve(64);
    impl_->touches.reserve(64);
    impl_->previousTouches.reserve(64);
    impl_->notices.reserve(64);
    impl_->delivering.reserve(64);
    Registry().emplace_back(&scene, this);
    // Objects enabled before the world was made join it now.
    for (Rigidbody* body : scene.FindObjectsOfType<Rigidbody>())
        if (body->isActiveAndEnabled()) AddBody(*body);
    for (Collider* collider : scene.FindObjectsOfType<Collider>())
        if (collider->isActiveAndEnabled()) AddCollider(*collider);
}

PhysicsWorld::~PhysicsWorld() {
    std::erase_if(Registry(), [this](const auto& entry) { return entry.second == this; });
    for (Rigidbody* body : impl_->bodies) {
        // Needs the btRigidBody alive, so it comes before the reset. The bodies go before the
        // colliders because a body's compound, or the body itself, points at shapes that the
        // colliders own.
        LeaveWorld(*body);
        body->body_.reset();
        body->shape_.reset();
        body->colliders_.clear();
        body->world_ = nullptr;
    }
    for (Collider* collider : impl_->colliders) {
        if (collider->object_) impl_->world.removeCollisionObject(collider->object_.get());
        collider->object_.reset();
        collider->shape_.reset();
        collider->body_ = nullptr;
        collider->world_ = nullptr;
    }
}

PhysicsWorld* PhysicsWorld::Of(const Scene& scene) {
    for (const auto& [owner, world] : Registry())
        if (owner == &scene) return world;
    return nullptr;
}

void PhysicsWorld::StepWith(Loop& loop) {
    // The callback keeps a bare this, so the world has to exist for as long as the loop may run
    // it.
    loop.OnFixedStep([this](float dt) { Step(dt); });
}

void PhysicsWorld::SetGravity(Vector3 gravity) {
    gravity_ = gravity;
    impl_->world.setGravity(ToBt(gravity));
}

// ---- membership ----

void PhysicsWorld::AddCollider(Collider& collider) {
    collider.world_ = this;
    impl_->colliders.push_back(&collider);
    // No shape is made yet. Resolve decides between a standalone object and a body's child, by
    // which time a Rigidbody enabled after the collider can be found as well.
    impl_->pending.push_back(&collider);
}

void PhysicsWorld::RemoveCollider(Collider& collider) {
    // The collider may not have been placed yet; left in the queue, it would be placed by the next
    // Resolve after its removal.
    EraseValue(impl_->pending, &collider);
    EraseValue(impl_->colliders, &collider);
    DetachCollider(collider);
    collider.world_ = nullptr;
    // A collider that comes back later starts its contacts afresh.
    const std::uint64_t key = KeyOf(collider.GetObjectId());
    // With its pairs gone from the list, a removed trigger collider produces no TriggerExit in the
    // next step.
    std::erase_if(impl_->previousTouches, [key](const Touch& t) { return t.key.a == key || t.key.b == key; });
}

void PhysicsWorld::DetachCollider(Collider& collider) {
    if (Rigidbody* body = collider.body_) {
        auto& list = body->colliders_;
        auto it = std::find(list.begin(), list.end(), &collider);
        if (it != list.end()) {
            // Bullet removes a child by moving its last child into the gap; the list mirrors that.
            const auto index = static_cast<int>(it - list.begin());
            // Taking A out of [A, B, C] leaves [C, B] in both the compound and the list, so
            // ColliderOf still maps child 0 to C and child 1 to B.
            body->shape_->removeChildShapeByIndex(index);
            *it = list.back();
            list.pop_back();
        }
        body->shapeDirty_ = true;
        // The body may be using the collider's shape directly; it must not outlive it in the world.
        LeaveWorld(*body);
        // Points the body back at its own compound, since the collider's shape is freed at the end
        // of this method. The body stays out of the world, its velocity saved by LeaveWorld, until
        // Resolve rebuilds it because of shapeDirty_.
        body->body_->setCollisionShape(body->shape_.get());
        collider.body_ = nullptr;
    }
    if (collider.object_) impl_->world.removeCollisionObject(collider.object_.get());
    collider.object_.reset();
    collider.shape_.reset();
}

void PhysicsWorld::PlaceStandalone(Collider& collider) {
    const GameObject& object = collider.gameObject();
    // The absolute scale keeps the dimensions positive for a mirrored object: a scale of (-2, 1,
    // 1) builds the same shape as (2, 1, 1).
    collider.shape_ = collider.CreateShape(Abs(object.WorldScale()));
    collider.object_ = std::make_unique<btCollisionObject>();
    btCollisionObject& o = *collider.object_;
    o.setCollisionShape(collider.shape_.get());
    o.setWorldTransform(ShapeTransform(collider));
    o.setUserPointer(&collider);
    // Tells ColliderOf what type the user pointer has. The two are set together, as a wrong index
    // would cast the pointer to the wrong class.
    o.setUserIndex(kStandaloneCollider);
    o.setRestitution(collider.material.bounciness);
    o.setFriction(collider.material.friction);
    int flags = btCollisionObject::CF_STATIC_OBJECT;
    if (collider.isTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    o.setCollisionFlags(flags);
    o.setActivationState(ISLAND_SLEEPING);
    const bool trigger = collider.isTrigger();
    impl_->world.addCollisionObject(&o, trigger ? kTriggerGroup : kStaticGroup, trigger ? kTriggerMask : kStaticMask);
    // The placement the Bullet object now has; PullTransforms compares against it to find out
    // whether the object has moved since.
    collider.syncedPosition_ = object.WorldPosition();
    collider.syncedRotation_ = object.WorldRotation();
}

void PhysicsWorld::AddBody(Rigidbody& body) {
    body.world_ = this;
    impl_->bodies.push_back(&body);
    // An empty compound stands in until the first Resolve, because the btRigidBody is made before
    // its colliders are known. With shapeDirty_ set, the body is not entered into the world before
    // RebuildBody has run.
    body.shape_ = std::make_unique<btCompoundShape>();
    btRigidBody::btRigidBodyConstructionInfo info(body.mass_, nullptr, body.shape_.get());
    body.body_ = std::make_unique<btRigidBody>(info);
    body.body_->setUserPointer(&body);
    body.body_->setUserIndex(kBody);
    body.body_->setLinearVelocity(ToBt(body.velocity_));
    body.body_->setAngularVelocity(ToBt(body.angularVelocity_));
    body.shapeDirty_ = true;
    // Colliders that were placed as static before this body came take their place in it.
    for (Collider* collider : impl_->colliders)
        if (collider->object_ && !collider->isTrigger() && collider->attachedRigidbody() == &body) {
            DetachCollider(*collider);
            impl_->pending.push_back(collider);
        }
}

void PhysicsWorld::RemoveBody(Rigidbody& body) {
    // Comes first because it writes Bullet's speeds into velocity_ and angularVelocity_; after the
    // line that clears them, it would bring the old motion back.
    LeaveWorld(body);
    // A body enabled again (a pooled ball spawned anew) starts at rest, not with its old motion.
    body.velocity_ = body.angularVelocity_ = {};
    body.sleepRequested_ = false;
    body.body_.reset();
    body.shape_.reset();
    for (Collider* collider : body.colliders_) {
        collider->body_ = nullptr;
        // The body and its compound, which pointed at this shape, were freed above, so the shape
        // can go now. Resolve makes a new one when it places the collider again.
        collider->shape_.reset();
        impl_->pending.push_back(collider); // stays in the world as a static collider
    }
    body.colliders_.clear();
    EraseValue(impl_->bodies, &body);
    body.world_ = nullptr;
    body.inWorld_ = false;
}

void PhysicsWorld::RefreshBody(Rigidbody& body) {
    if (!body.body_ || body.shapeDirty_) return; // the next Resolve enters it with its new settings
    LeaveWorld(body);
    EnterWorld(body);
}

void PhysicsWorld::Resolve() {
    if (!impl_->pending.empty()) {
        for (Collider* collider : impl_->pending) {
            // A trigger becomes a standalone object even below a Rigidbody: the no-response flag
            // belongs to a whole Bullet object, so it cannot apply to one child of a compound.
            Rigidbody* body = collider->isTrigger() ? nullptr : collider->attachedRigidbody();
            if (!body) {
                PlaceStandalone(*collider);
                continue;
            }
            collider->shape_ = collider->CreateShape(Abs(collider->gameObject().WorldScale()));
            collider->body_ = body;
            body->colliders_.push_back(collider);
            body->shapeDirty_ = true;
        }
        impl_->pending.clear();
    }
    // Runs after the whole queue is handled, so a body that gained three colliders is rebuilt once
    // and not three times.
    for (Rigidbody* body : impl_->bodies)
        if (body->shapeDirty_) RebuildBody(*body);
}

void PhysicsWorld::RebuildBody(Rigidbody& body) {
    LeaveWorld(body);
    const GameObject& object = body.gameObject();
    // Expresses each child's world placement in the body's frame. With no rotation, a body at (1,
    // 0, 0) and a collider at (3, 0, 0) give a child offset of (2, 0, 0).
    const btTransform toBody = ToBt(object.WorldPosition(), object.WorldRotation()).inverse();
    auto shape = std::make_unique<btCompoundShape>();
    // Children are added in list order, which is what makes a Bullet child index valid as an index
    // into colliders_.
    for (Collider* collider : body.colliders_) shape->addChildShape(toBody * ShapeTransform(*collider), collider->shape_.get());
    // Bullet sweeps only convex shapes for continuous detection, so a body of one centred collider
    // (a ball) uses that collider's shape itself.
    const bool single = shape->getNumChildShapes() == 1 &&
                        shape->getChildTransform(0).getOrigin().length2() < 1e-12f &&
                        shape->getChildTransform(0).getRotation().getAngle() < 1e-5f;
    body.body_->setCollisionShape(single ? body.colliders_.front()->shape_.get() : shape.get());
    // Frees the old compound, so the body has to be pointed at its new shape first. The new
    // compound is kept even when a single shape is used directly, since other methods count its
    // children.
    body.shape_ = std::move(shape);
    if (!body.colliders_.empty()) {
        // A Bullet body has one restitution and one friction for all its children, so the first
        // collider's material speaks for the whole body.
        body.body_->setRestitution(body.colliders_.front()->material.bounciness);
        body.body_->setFriction(body.colliders_.front()->material.friction);
    }
    // Must be cleared before EnterWorld, whose call to ApplyDetectionMode returns early for a
    // dirty body and would leave the sweep settings unset.
    body.shapeDirty_ = false;
    EnterWorld(body);
}

void PhysicsWorld::EnterWorld(Rigidbody& body) {
    btRigidBody& rb = *body.body_;
    const GameObject& object = body.gameObject();
    const btTransform placement = ToBt(object.WorldPosition(), object.WorldRotation());
    rb.setWorldTransform(placement);
    rb.setInterpolationWorldTransform(placement);
    body.syncedPosition_ = object.WorldPosition();
    body.syncedRotation_ = object.WorldRotation();

    // Both flags are cleared because setMassProps with a mass of 0 also marks a body as static; a
    // body that turns from kinematic to dynamic would otherwise stay immovable.
    int flags = rb.getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    if (body.kinematic_) {
        rb.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        rb.setMassProps(0, btVector3(0, 0, 0));
        rb.setLinearVelocity(btVector3(0, 0, 0));
        rb.setAngularVelocity(btVector3(0, 0, 0));
        // Bullet lets a kinematic body that has stood still for a while sleep, and PullTransforms
        // wakes it when its object moves: a still rim then costs the steps no bounds or speeds.
        rb.forceActivationState(ACTIVE_TAG);
        rb.setDeactivationTime(0);
    } else {
        rb.setCollisionFlags(flags);
        // Without colliders the inertia stays zero, which Bullet takes as an inverse inertia of
        // zero: the body can fall but torque does not turn it.
        btVector3 inertia(0, 0, 0);
        // A single shape has an exact inertia; a compound's is estimated from its bounds.
        if (body.shape_->getNumChildShapes() > 0) rb.getCollisionShape()->calculateLocalInertia(body.mass_, inertia);
        rb.setMassProps(body.mass_, inertia);
        // Turns the local inertia into world axes using the body's current rotation, so the world
        // transform has to be set beforehand.
        rb.updateInertiaTensor();
        rb.setLinearVelocity(ToBt(body.velocity_));
        rb.setAngularVelocity(ToBt(body.ClampedSpin(body.angularVelocity_)));
        rb.forceActivationState(body.sleepRequested_ ? ISLAND_SLEEPING : ACTIVE_TAG);
        rb.setDeactivationTime(0);
    }

    // Settled before addRigidBody, which gives the world's gravity to any dynamic body without
    // this flag.
    if (body.useGravity_) {
        rb.setFlags(rb.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
    } else {
        rb.setFlags(rb.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        rb.setGravity(btVector3(0, 0, 0));
    }

    ApplyDetectionMode(body);

    // A kinematic body that detects no collisions can meet nothing, so it waits outside the world
    // until either changes, and costs the steps nothing.
    if (body.kinematic_ && !body.detectCollisions_) return;
    const int group = body.kinematic_ ? kKinematicGroup : kDynamicGroup;
    const int mask = !body.detectCollisions_ ? 0 : body.kinematic_ ? kKinematicMask : kDynamicMask;
    impl_->world.addRigidBody(&rb, group, mask);
    // Set only when the body was really added, so LeaveWorld can be called at any time and does
    // nothing for a body waiting outside.
    body.inWorld_ = true;
}

void PhysicsWorld::ApplyDetectionMode(Rigidbody& body) {
    if (!body.body_ || body.shapeDirty_) return; // the next Resolve enters it with its mode
    btRigidBody& rb = *body.body_;
    btScalar ccdRadius = 0;
    if (body.detectionMode_ == CollisionDetectionMode::Continuous && body.shape_->getNumChildShapes() > 0) {
        btVector3 low, high;
        rb.getCollisionShape()->getAabb(btTransform::getIdentity(), low, high);
        const btVector3 extent = high - low;
        // A ball of radius 0.12 has an extent of 0.24 on each axis, so ccdRadius is 0.12, the
        // sweep starts at 0.06 of motion per step and its sphere has radius 0.108. In other modes
        // both values are 0, which turns the sweep off in Bullet.
        ccdRadius = 0.5f * std::min({extent.x(), extent.y(), extent.z()});
    }
    // Sweep a sphere a little smaller than the body whenever a step moves it by more than half of it.
    rb.setCcdMotionThreshold(ccdRadius * 0.5f);
    rb.setCcdSweptSphereRadius(ccdRadius * 0.9f);
}

void PhysicsWorld::LeaveWorld(Rigidbody& body) {
    if (!body.inWorld_) return;
    btRigidBody& rb = *body.body_;
    // Saves the motion so that EnterWorld can restore it after a rebuild. A kinematic body's speed
    // in Bullet is only derived from its movement, so it is not copied back.
    if (!rb.isStaticOrKinematicObject()) {
        body.velocity_ = FromBt(rb.getLinearVelocity());
        body.angularVelocity_ = FromBt(rb.getAngularVelocity());
    }
    impl_->world.removeRigidBody(&rb);
    body.inWorld_ = false;
}

// ---- stepping ----

void PhysicsWorld::Step(float dt) {
    // The order matters: shapes exist before transforms are pulled, and objects have their new
    // places before handlers run, so a handler sees the scene as it is after the step.
    Resolve();
    PullTransforms();
    impl_->world.stepSimulation(dt, 0); // exactly one step of dt
    PushTransforms();
    GatherTouches();
    DeliverNotices();
}

void PhysicsWorld::PullTransforms() {
    for (Rigidbody* body : impl_->bodies) {
        if (!body->inWorld_) continue;
        btRigidBody& rb = *body->body_;
        const GameObject& object = body->gameObject();
        const Vector3 position = object.WorldPosition();
        const Quaternion rotation = object.WorldRotation();
        if (body->kinematic_) {
            // Bullet works out the kinematic body's speed from where it was and where it is now;
            // unmoved, it keeps its place and works out no speed.
            if (!(position == body->syncedPosition_) || !(rotation == body->syncedRotation_)) {
                rb.setWorldTransform(ToBt(position, rotation));
                // Bullet ignores a plain activate on a kinematic body, hence the forced one.
                rb.activate(true);
            }
        } else if (!(position == body->syncedPosition_) || !(rotation == body->syncedRotation_)) {
            const btTransform placement = ToBt(position, rotation);
            rb.setWorldTransform(placement);
            // Setting this one too makes the move a jump: the interpolation transform keeps no
            // trace of the old place. The kinematic branch leaves it alone, since the difference
            // is what its speed is worked out from.
            rb.setInterpolationWorldTransform(placement);
            rb.activate(true);
        }
        body->syncedPosition_ = position;
        body->syncedRotation_ = rotation;
        // Read before the solver changes it, because after the step a ball that hit the floor
        // already has its rebound speed. GatherTouches passes the value on to the handlers.
        body->preStepVelocity_ = body->kinematic_ ? Vector3{} : FromBt(rb.getLinearVelocity());
    }
    for (Collider* collider : impl_->colliders) {
        if (!collider->object_) continue;
        const GameObject& object = collider->gameObject();
        const Vector3 position = object.WorldPosition();
        const Quaternion rotation = object.WorldRotation();
        if (position == collider->syncedPosition_ && rotation == collider->syncedRotation_) continue;
        collider->object_->setWorldTransform(ShapeTransform(*collider));
        // Bullet refreshes bounds only for active objects here and standalone ones sleep, so
        // without this call the broadphase would go on finding the collider at its old place.
        impl_->world.updateSingleAabb(collider->object_.get());
        collider->syncedPosition_ = position;
        collider->syncedRotation_ = rotation;
    }
}

void PhysicsWorld::PushTransforms() {
    for (Rigidbody* body : impl_->bodies) {
        if (!body->inWorld_ || body->kinematic_) continue;
        btRigidBody& rb = *body->body_;
        const Vector3 spin = FromBt(rb.getAngularVelocity());
        const Vector3 clamped = body->ClampedSpin(spin);
        if (!(clamped == spin)) rb.setAngularVelocity(ToBt(clamped));
        if (!rb.isActive()) continue;
        GameObject& object = body->gameObject();
        const btTransform& placement = rb.getWorldTransform();
        object.SetWorldPosition(FromBt(placement.getOrigin()));
        object.SetWorldRotation(FromBt(placement.getRotation()));
        // Read back from the object and not taken from Bullet, because conversion to a local
        // transform and back may round. Any difference would look like a move by a script and wake
        // the body in the next PullTransforms.
        body->syncedPosition_ = object.WorldPosition();
        body->syncedRotation_ = object.WorldRotation();
    }
}

Collider* PhysicsWorld::ColliderOf(const void* bulletObject, int childIndex) {
    const auto* object = static_cast<const btCollisionObject*>(bulletObject);
    switch (object->getUserIndex()) {
    case kStandaloneCollider: return static_cast<Collider*>(object->getUserPointer());
    case kBody: {
        const auto& list = static_cast<Rigidbody*>(object->getUserPointer())->colliders_;
        if (list.empty()) return nullptr;
        // Bullet reports -1 for a shape that is not a child of a compound, as when a body uses its
        // single collider's shape directly; the first collider is then the right answer.
        return childIndex >= 0 && childIndex < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(childIndex)]
                                                                           : list.front();
    }
    default: return nullptr;
    }
}

void PhysicsWorld::GatherTouches() {
    auto& touches = impl_->touches;
    touches.clear();
    auto preStep = [](const Collider& c) {
        // A trigger has no body_ even when it moves with a Rigidbody, so its body is looked up.
        // Without any body the side counts as standing still.
        const Rigidbody* body = c.body_ ? c.body_ : c.attachedRigidbody();
        return body ? body->preStepVelocity_ : Vector3{};
    };
    btCollisionDispatcher& dispatcher = impl_->dispatcher;
    const int manifolds = dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
        for (int j = 0; j < manifold->getNumContacts(); ++j) {
            // The solver applies no impulse to triggers, so a trigger pair passes the next test
            // only when the distance is zero or negative.
            const btManifoldPoint& point = manifold->getContactPoint(j);
            // Touching: overlapping, or close enough that the solver had to push them apart.
            if (point.getDistance() > 0 && point.getAppliedImpulse() <= 0) continue;
            Collider* a = ColliderOf(manifold->getBody0(), point.m_index0);
            Collider* b = ColliderOf(manifold->getBody1(), point.m_index1);
            if (!a || !b || a == b) continue;
            btVector3 normalOnB = point.m_normalWorldOnB;
            PairKey key{KeyOf(a->GetObjectId()), KeyOf(b->GetObjectId())};
            // Bullet may report a pair in either order. Putting the smaller key first gives one
            // key per pair, and the normal is turned so that it still points from b towards a.
            if (key.b < key.a) {
                std::swap(a, b);
                std::swap(key.a, key.b);
                normalOnB = -normalOnB;
            }
            // One pair can own several contact points or manifolds; they are merged into a single
            // Touch, so that a pair raises one notice.
            auto it = std::find_if(touches.begin(), touches.end(), [&](const Touch& t) { return t.key == key; });
            if (it == touches.end()) {
                Touch& added = touches.emplace_back();
                added.key = key;
                added.a = a->GetObjectId();
                added.b = b->GetObjectId();
                added.trigger = a->isTrigger() || b->isTrigger();
                added.velocityA = preStep(*a);
                added.velocityB = preStep(*b);
                it = touches.end() - 1;
            }
            // Further points are dropped, as the arrays hold kMaxContacts; the ones kept are the
            // first found, not the deepest.
            if (it->count == Collision::kMaxContacts) continue;
            const auto k = static_cast<std::size_t>(it->count++);
            it->point[k] = (point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f;
            it->normalOnB[k] = normalOnB;
            it->separation[k] = point.getDistance();
        }
    }
    // The binary searches below need this order, and so does the next step, when this list serves
    // as previousTouches.
    std::sort(touches.begin(), touches.end(), [](const Touch& x, const Touch& y) { return x.key < y.key; });

    auto byKey = [](const Touch& t, const PairKey& k) { return t.key < k; };
    auto contains = [&](const std::vector<Touch>& list, const PairKey& key) {
        auto it = std::lower_bound(list.begin(), list.end(), key, byKey);
        return it != list.end() && it->key == key;
    };
    // If the last step had pairs {1, 2} and this one has {2, 3}, then 3 gets an enter notice and 1
    // an exit notice when it is a trigger pair; 2 gets none.
    for (const Touch& touch : touches)
        if (!contains(impl_->previousTouches, touch.key))
            impl_->notices.push_back({touch.trigger ? NoticeKind::TriggerEnter : NoticeKind::CollisionEnter, touch});
    for (const Touch& touch : impl_->previousTouches)
        if (touch.trigger && !contains(touches, touch.key)) impl_->notices.push_back({NoticeKind::TriggerExit, touch});
    // Swapping keeps both buffers' capacity. What lands in touches is out of date and is cleared
    // at the start of the next gathering.
    impl_->previousTouches.swap(touches);
}

void PhysicsWorld::Deliver(GameObject& object, const Collision* collision, Collider* other, int kind) {
    const auto& components = object.components();
    // Goes by index and asks for the size each turn, so no iterator is held across a handler that
    // may add a component.
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component& c = *components[i];
        if (!c.isActiveAndEnabled()) continue;
        switch (static_cast<NoticeKind>(kind)) {
        case NoticeKind::CollisionEnter: c.OnCollisionEnter(*collision); break;
        case NoticeKind::TriggerEnter: c.OnTriggerEnter(*other); break;
        case NoticeKind::TriggerExit: c.OnTriggerExit(*other); break;
        }
    }
}

void PhysicsWorld::DeliverNotices() {
    auto& delivering = impl_->delivering;
    delivering.swap(impl_->notices);
    for (const Notice& notice : delivering) {
        const Touch& t = notice.touch;
        // Each side in turn: the object of its collider, then that of its body when it is another.
        for (int side = 0; side < 2; ++side) {
            const ObjectId selfId = side == 0 ? t.a : t.b, otherId = side == 0 ? t.b : t.a;
            Collider* self = ColliderById(selfId);
            Collider* other = ColliderById(otherId);
            // Looked up anew for each side, because the handlers of side 0 may have destroyed a
            // collider; side 1 is then not told.
            if (!self || !other) break; // a notice of a collider that went away meanwhile is dropped
            Collision collision;
            if (notice.kind == NoticeKind::CollisionEnter) {
                collision.collider = other;
                collision.rigidbody = other->attachedRigidbody();
                collision.gameObject = &other->gameObject();
                // If a rests and b falls at -3 along y, a's side is given -3 and b's side +3.
                collision.relativeVelocity = side == 0 ? t.velocityB - t.velocityA : t.velocityA - t.velocityB;
                collision.contactCount = t.count;
                for (std::size_t k = 0; k < static_cast<std::size_t>(t.count); ++k) {
                    const btVector3 normal = side == 0 ? t.normalOnB[k] : -t.normalOnB[k];
                    collision.contacts[k] = {FromBt(t.point[k]), FromBt(normal), t.separation[k], self, other};
                }
            }
            Rigidbody* body = self->attachedRigidbody();
            // Left unset when the body sits on the collider's own object, which would otherwise
            // hear of the same contact twice. It is an id because the first delivery may destroy
            // that object.
            const ObjectId bodyObjectId =
                body && &body->gameObject() != &self->gameObject() ? body->gameObject().GetObjectId() : ObjectId{};
            Deliver(self->gameObject(), &collision, other, static_cast<int>(notice.kind));
            // A handler may have destroyed either side meanwhile.
            if (bodyObjectId.IsSet() && selfId.IsAlive() && otherId.IsAlive())
                if (auto* bodyObject = static_cast<GameObject*>(static_cast<Object*>(bodyObjectId.Resolve())))
                    Deliver(*bodyObject, &collision, other, static_cast<int>(notice.kind));
        }
    }
    delivering.clear();
}

// ---- queries ----

bool PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, float maxDistance, RaycastHit& hit,
                           std::uint32_t layerMask) {
    return CastRay(origin, direction, maxDistance, layerMask, {}, false, hit);
}

bool PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, float maxDistance, std::string_view tag,
                           RaycastHit& hit) {
    return CastRay(origin, direction, maxDistance, kAllLayers, tag, true, hit);
}

bool PhysicsWorld::CastRay(Vector3 origin, Vector3 direction, float maxDistance, std::uint32_t layerMask,
                           std::string_view tag, bool byTag, RaycastHit& hit) {
    const Vector3 unit = direction.Normalized();
    // A direction without length has no unit vector, and the negated comparison turns away a NaN
    // distance along with zero and negative ones. In these cases hit is left as it was.
    if (unit == Vector3{} || !(maxDistance > 0)) return false;
    // Brings in colliders added and objects moved since the last step, so a ray sees the scene as
    // it is now.
    Resolve();
    PullTransforms();
    // PullTransforms refreshes the bounds of standalone colliders only; those of moved bodies are
    // brought up to date here.
    impl_->world.updateAabbs();

    struct Callback : btCollisionWorld::ClosestRayResultCallback {
        using ClosestRayResultCallback::ClosestRayResultCallback;
        std::uint32_t mask = 0;
        std::string_view tag;
        bool byTag = false;
        Collider* found = nullptr;
        btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
            // For a compound, Bullet puts the child's index into m_triangleIndex, and ColliderOf
            // turns it into the collider that was hit.
            const int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
            Collider* c = PhysicsWorld::ColliderOf(result.m_collisionObject, child);
            // The range test on the layer comes before the shift, which would be undefined for a
            // negative or too large count. Returning the unchanged fraction rejects the hit
            // without shortening the ray, so colliders behind it can still be found.
            if (!c || c->isTrigger() || c->layer < 0 || c->layer > 31 || !((mask >> c->layer) & 1u) ||
                (byTag && c->gameObject().tag() != tag))
                return m_closestHitFraction;
            // Bullet reports a hit only if it is nearer than the closest one accepted so far, so
            // the last collider stored here is the nearest match.
            found = c;
            return ClosestRayResultCallback::addSingleResult(result, normalInWorldSpace);
        }
    };
    const btVector3 from = ToBt(origin), to = ToBt(origin + unit * maxDistance);
    Callback callback(from, to);
    // Bullet's default group for rays has the same bit as kStaticGroup, which kStaticMask does not
    // contain, so static colliders would be missed. A body with detection off has a mask of 0 and
    // is not hit.
    callback.m_collisionFilterGroup = kDynamicGroup; // every kind of collider meets this group
    callback.mask = layerMask;
    callback.tag = tag;
    callback.byTag = byTag;
    impl_->world.rayTest(from, to, callback);
    if (!callback.hasHit() || !callback.found) return false;
    hit.collider = callback.found;
    hit.point = FromBt(callback.m_hitPointWorld);
    hit.normal = FromBt(callback.m_hitNormalWorld.normalized());
    // The ray is exactly maxDistance long because its direction was normalised: a fraction of 0.25
    // on a ray of 8 is a distance of 2.
    hit.distance = callback.m_closestHitFraction * maxDistance;
    return true;
}

} // namespace engine
