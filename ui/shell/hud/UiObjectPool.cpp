/*
 * Finds a free node by walking the list from the front, and makes a new one only when that search
 * fails; Despawn clears the flag that the search looks at. Nodes are held by handle, so an entry
 * whose object is gone is passed over, yet it still counts towards Size and Preload.
 */
#include "ui/shell/hud/UiObjectPool.h"

#include "engine/core/GameObject.h"

#include <stdexcept>

UiObjectPool::UiObjectPool(engine::GameObject& parent, Template make) : parent_(&parent), make_(std::move(make)) {}

engine::GameObject& UiObjectPool::Make() {
    engine::GameObject* parent = parent_.Get();
    if (!parent) throw std::logic_error("the parent of a UI pool is gone");
    engine::GameObject& node = make_(*parent);
    node.SetActive(false);
    nodes_.push_back({&node, false});
    return node;
}

void UiObjectPool::Preload(std::size_t count) {
    nodes_.reserve(count);
    while (nodes_.size() < count) Make();
}

engine::GameObject& UiObjectPool::Spawn() {
    for (Node& node : nodes_)
        if (!node.spawned)
            if (engine::GameObject* object = node.object.Get()) {
                node.spawned = true;
                object->SetActive(true);
                return *object;
            }
    engine::GameObject& made = Make();
    // Make appends, so the last entry is the node just made.
    nodes_.back().spawned = true;
    made.SetActive(true);
    return made;
}

// An object that is not in the list is left untouched.
void UiObjectPool::Despawn(engine::GameObject& object) {
    for (Node& node : nodes_)
        if (node.object.Get() == &object) {
            node.spawned = false;
            object.SetActive(false);
            return;
        }
}
