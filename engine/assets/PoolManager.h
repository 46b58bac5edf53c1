#pragma once

#include "engine/assets/ObjectPool.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Loop;
class ObjectBuilder;
class ResourceLoader;
class Scene;

// The object pools of the game, one per template address ("objects/<address>" in the content),
// kept under one object that survives scene changes. Delayed returns count down on scaled time.
class PoolManager {
public:
    PoolManager(Loop& loop, Scene& scene, const ObjectBuilder& builder, ResourceLoader& content);

    // The pool of a template, made on first use. Throws AssetError for an unknown template.
    ObjectPool& PoolOf(const std::string& address);
    // Returns an instance to whichever pool made it, now or after delay seconds; false when no pool did.
    bool Despawn(GameObject& instance, float delay = 0);

private:
    Scene& scene_;
    const ObjectBuilder& builder_;
    ResourceLoader& content_;
    Handle<GameObject> home_;
    std::vector<std::unique_ptr<ObjectPool>> pools_;
};

} // namespace engine
