#pragma once

#include "court/scene/ObjectPools.h"

namespace engine {
class PoolManager;
}

// The court's object pools served by the engine's pool manager. A template object stands for the
// template file it is made from: its name is that file's address below "objects/" ("Ball.json").
class PoolManagerPools : public ObjectPools {
public:
    explicit PoolManagerPools(engine::PoolManager& pools) : pools_(pools) {}

    void CreatePool(engine::GameObject& prefab, std::size_t instances) override;
    engine::GameObject* Spawn(engine::GameObject& prefab, engine::Vector3 position, engine::Quaternion rotation) override;
    void Despawn(engine::GameObject& instance) override;

private:
    engine::PoolManager& pools_;
};
