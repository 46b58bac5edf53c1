#pragma once

#include "engine/assets/ObjectBuilder.h"
#include "engine/assets/ResourceLoader.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

#include <string>
#include <vector>

namespace engine {

class GameObject;

// Reusable instances of one template. A spawned instance is enabled (its components get their
// enable notice); a despawned one is disabled and kept under the pool's own object for the next
// spawn. Instances are made only when every kept one is in use.
class ObjectPool {
public:
    ObjectPool(const ObjectBuilder& builder, ResourceLoader::Document templateDocument, std::string name,
               GameObject& home);

    const std::string& name() const { return name_; }

    // Makes instances until the pool holds count of them, so that spawning that many at once later
    // builds nothing.
    void Reserve(std::size_t count);
    // An instance under parent (none: a root) at the given local placement.
    GameObject& Spawn(GameObject* parent, Vector3 position, Quaternion rotation = {});
    // Returns the instance at once; a delayed return still pending for it is cancelled.
    void Despawn(GameObject& instance);
    // Returns the instance after delay seconds of scaled time, unless it is returned or spawned
    // again before then.
    void Despawn(GameObject& instance, float delay);
    bool Owns(const GameObject& instance) const;

    // Counts down the delayed returns.
    void Tick(float deltaTime);

    std::size_t SpawnedCount() const;
    std::size_t FreeCount() const;

private:
    struct Instance {
        Handle<GameObject> object;
        bool spawned = false;
        float despawnIn = -1; // seconds; below 0: none pending
    };
    Instance* Find(const GameObject& object);
    void Build();
    void Return(Instance& instance);

    const ObjectBuilder& builder_;
    ResourceLoader::Document template_;
    std::string name_;
    Handle<GameObject> home_;
    std::vector<Instance> instances_;
};

} // namespace engine
