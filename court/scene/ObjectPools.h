#pragma once

#include "engine/core/Math.h"
#include "engine/core/Seam.h"

#include <cstddef>

namespace engine {
class GameObject;
}

// The object pools of the game scene as the court's effects and balls use them: one pool per
// template, kept in the game scene so that pooled objects outlive court scenes, with no spawn notice
// beyond this: a spawned instance is active and a returned one inactive, so its components see their
// enable and disable. The game host installs the engine's pool service here while it runs; until one
// is installed, Installed() is none and nothing can be spawned.
class ObjectPools : public engine::Seam<ObjectPools> {
public:
    virtual ~ObjectPools() = default;
    // Makes sure a pool serves the template and holds at least instances of it, made now, so that
    // that many can be out at once without building any during play.
    virtual void CreatePool(engine::GameObject& prefab, std::size_t instances) = 0;
    // An instance of the template from its pool, with no parent, at that place; null when none can be had.
    virtual engine::GameObject* Spawn(engine::GameObject& prefab, engine::Vector3 position, engine::Quaternion rotation) = 0;
    // Returns an instance to its pool at once.
    virtual void Despawn(engine::GameObject& instance) = 0;
};
