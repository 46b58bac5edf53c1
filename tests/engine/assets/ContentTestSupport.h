#pragma once

#include "engine/assets/AssetCatalogue.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/PoolManager.h"
#include "engine/assets/SceneManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine::testing {

// What happened, in order, across the test components and notices.
inline std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

// Links to an object of its scene and journals its lifecycle.
class Probe : public Component {
public:
    GameObject* target = nullptr;
    void OnEnable() override { Journal().push_back("enable " + gameObject().name()); }
    void OnDisable() override { Journal().push_back("disable " + gameObject().name()); }
    void OnDestroy() override { Journal().push_back("destroy " + gameObject().name()); }
};

// Counts its enable and disable notices (a pooled instance's spawn and despawn).
class Counter : public Component {
public:
    int enables = 0, disables = 0;
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }
};

class ContentFixture : public ::testing::Test {
protected:
    Scene scene;
    Loop loop{scene, [] { return 0.0; }};
    PhysicsWorld physics{scene};
    ResourceLoader content{QV_TEST_FIXTURES "/content"};
    ComponentRegistry registry;
    SceneManager scenes{scene, content, registry};
    AssetCatalogue catalogue{loop, scenes, content};

    ContentFixture() {
        Journal().clear();
        physics.StepWith(loop);
        registry.Register("Probe", [](GameObject& o, const DataReader& fields, const BuildLinks& links) {
            o.AddComponent<Probe>().target = &links.Require(fields["target"]);
        });
        registry.Register("Counter", [](GameObject& o, const DataReader&, const BuildLinks&) { o.AddComponent<Counter>(); });
        scenes.OnSceneLoaded.Subscribe(this, [](const LoadedScene& s) { Journal().push_back("loaded " + s.name); });
    }
    ~ContentFixture() override { scenes.OnSceneLoaded.Unsubscribe(this); }

    void Frame() { loop.RunFrame(1.0f / 60); }
};

} // namespace engine::testing
