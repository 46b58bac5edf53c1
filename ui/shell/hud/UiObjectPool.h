#pragma once

#include "engine/core/Handle.h"

#include <cstddef>
#include <functional>
#include <vector>

namespace engine {
class GameObject;
}

// Reusable UI nodes of one kind, made under one parent by a template function. A spawned node is
// active, a returned one inactive and kept for the next spawn; nodes are made only when every kept
// one is in use, so a warmed pool spawns and returns without allocating.
class UiObjectPool {
public:
    using Template = std::function<engine::GameObject&(engine::GameObject& parent)>;

    UiObjectPool(engine::GameObject& parent, Template make);

    // Makes nodes until count are kept.
    void Preload(std::size_t count);
    engine::GameObject& Spawn();
    void Despawn(engine::GameObject& node);

    std::size_t Size() const { return nodes_.size(); }

private:
    struct Node {
        engine::Handle<engine::GameObject> object;
        bool spawned = false;
    };
    engine::GameObject& Make();

    engine::Handle<engine::GameObject> parent_;
    Template make_;
    std::vector<Node> nodes_;
};
