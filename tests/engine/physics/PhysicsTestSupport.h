/*
 * Shared base for the physics tests: a component that stores the notices it gets in plain lists,
 * and a fixture that owns one scene with one world in it. A test builds its objects through the
 * helpers, moves time on with Steps and then reads the lists through Recorder. Objects belong to
 * the scene, so the references handed out last only as long as their object does.
 */
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/ColliderShapes.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine::testing {

// Records every physics notice its object receives.
class NoticeRecorder : public Component {
public:
    // Names and tags are copies, so they stay readable after the other object is destroyed;
    // thisCollider is a plain pointer and needs its collider alive.
    struct Hit {
        std::string otherName;
        std::string otherTag;
        Collider* thisCollider = nullptr;
        Vector3 point;
        Vector3 normal;
        Vector3 relativeVelocity;
        int contactCount = 0;
        bool otherHasBody = false;
    };
    std::vector<Hit> collisions;
    std::vector<std::string> triggerEnters;
    std::vector<std::string> triggerExits;

    // The braces fill Hit by position, so both must keep the same order. Contact 0 is read without
    // a check: a notice has to carry at least one contact.
    void OnCollisionEnter(const Collision& c) override {
        collisions.push_back({c.gameObject->name(), c.tag(), c.GetContact(0).thisCollider, c.GetContact(0).point,
                              c.GetContact(0).normal, c.relativeVelocity, c.contactCount, c.rigidbody != nullptr});
    }
    void OnTriggerEnter(Collider& other) override { triggerEnters.push_back(other.gameObject().name()); }
    void OnTriggerExit(Collider& other) override { triggerExits.push_back(other.gameObject().name()); }
};

class PhysicsFixture : public ::testing::Test {
protected:
    Scene scene;
    // Declared after scene because it is built from it and must be destroyed before it.
    PhysicsWorld world{scene};

    GameObject& Object(const std::string& name, Vector3 position, const std::string& tag = "Untagged") {
        GameObject& o = scene.CreateGameObject(name);
        o.localPosition = position;
        o.SetTag(tag);
        return o;
    }
    SphereCollider& Sphere(GameObject& o, float radius) {
        auto& c = o.AddComponent<SphereCollider>();
        c.radius = radius;
        return c;
    }
    BoxCollider& Box(GameObject& o, Vector3 size, bool trigger = false) {
        auto& c = o.AddComponent<BoxCollider>();
        c.size = size;
        c.SetTrigger(trigger);
        return c;
    }
    // A ball: a sphere with a body and a recorder.
    GameObject& Ball(Vector3 position, float radius = 0.12f, CollisionDetectionMode mode = CollisionDetectionMode::Discrete) {
        GameObject& o = Object("Ball", position);
        auto& body = o.AddComponent<Rigidbody>();
        body.SetMass(0.6f);
        body.SetCollisionDetectionMode(mode);
        Sphere(o, radius).material.bounciness = 0.6f;
        o.AddComponent<NoticeRecorder>();
        return o;
    }
    // Fifty steps make one simulated second.
    void Steps(int n) {
        for (int i = 0; i < n; ++i) world.Step(0.02f);
    }
    // Dereferences without a check: Ball adds a recorder, other objects need one added by the
    // test.
    static NoticeRecorder& Recorder(GameObject& o) { return *o.GetComponent<NoticeRecorder>(); }
};

} // namespace engine::testing
