/*
 * Serves pool calls made with a template object from engine pools looked up by that object's name,
 * so templates with equal names share one pool. Asset errors stop here: they are logged, and a
 * spawn that hits one returns null, which the caller has to check for.
 */
#include "court/scene/PoolManagerPools.h"

#include "engine/assets/PoolManager.h"
#include "engine/assets/ResourceLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

void PoolManagerPools::CreatePool(engine::GameObject& prefab, std::size_t instances) {
    try {
        pools_.PoolOf(prefab.name()).Reserve(instances);
    } catch (const engine::AssetError& error) {
        engine::Log::Error(std::string("no pool for \"") + prefab.name() + "\": " + error.what());
    }
}

engine::GameObject* PoolManagerPools::Spawn(engine::GameObject& prefab, engine::Vector3 position,
                                            engine::Quaternion rotation) {
    try {
        return &pools_.PoolOf(prefab.name()).Spawn(nullptr, position, rotation);
    } catch (const engine::AssetError& error) {
        engine::Log::Error(std::string("cannot spawn \"") + prefab.name() + "\": " + error.what());
        return nullptr;
    }
}

void PoolManagerPools::Despawn(engine::GameObject& instance) {
    if (!pools_.Despawn(instance)) engine::Log::Warning("despawn of \"" + instance.name() + "\", which no pool made");
}
