/*
 * Lends out copies of one template and takes them back. Spawn hands out a kept instance, or builds
 * one when none is free; Despawn puts it back under the home object, at once or when Tick has
 * counted its delay down. The list tracks lent and kept instances through handles, since a scene
 * can destroy one while it is out; Reserve and Spawn drop such entries.
 */
#include "engine/assets/ObjectPool.h"

#include "engine/core/GameObject.h"

#include <algorithm>

namespace engine {

ObjectPool::ObjectPool(const ObjectBuilder& builder, ResourceLoader::Document templateDocument, std::string name,
                       GameObject& home)
    : builder_(builder), template_(std::move(templateDocument)), name_(std::move(name)), home_(&home) {
    instances_.reserve(16);
}

// The builder takes a list, so the template is wrapped as its one entry. Activate is not called,
// so the new instance stays inactive until Spawn enables it.
void ObjectPool::Build() {
    const nlohmann::json list = nlohmann::json::array({*template_});
    BuiltObjects built =
        builder_.Build(DataReader(list, "pool " + name_), home_.Get(), template_->value("colors", nlohmann::json::object()));
    instances_.push_back({built.roots.front()});
}

// Lent instances count too: with 3 listed and 1 of them destroyed, Reserve(5) builds 3.
void ObjectPool::Reserve(std::size_t count) {
    std::erase_if(instances_, [](const Instance& i) { return !i.object; });
    instances_.reserve(count);
    while (instances_.size() < count) Build();
}

GameObject& ObjectPool::Spawn(GameObject* parent, Vector3 position, Quaternion rotation) {
    // Instances destroyed with a scene they were parented into are forgotten.
    std::erase_if(instances_, [](const Instance& i) { return !i.object; });
    auto it = std::find_if(instances_.begin(), instances_.end(), [](const Instance& i) { return !i.spawned; });
    if (it == instances_.end()) {
        Build();
        it = instances_.end() - 1;
    }
    GameObject& object = *it->object.Get();
    it->spawned = true;
    it->despawnIn = -1;
    // Parent and placement are set before activation, so enable notices see the final place.
    object.SetParent(parent);
    object.localPosition = position;
    object.localRotation = rotation;
    object.SetActive(true);
    return object;
}

ObjectPool::Instance* ObjectPool::Find(const GameObject& object) {
    for (Instance& i : instances_)
        if (i.object.Get() == &object) return &i;
    return nullptr;
}

bool ObjectPool::Owns(const GameObject& instance) const {
    return std::any_of(instances_.begin(), instances_.end(), [&](const Instance& i) { return i.object.Get() == &instance; });
}

void ObjectPool::Return(Instance& instance) {
    instance.spawned = false;
    instance.despawnIn = -1;
    GameObject& object = *instance.object.Get();
    object.SetActive(false);
    object.SetParent(home_.Get());
}

void ObjectPool::Despawn(GameObject& instance) {
    Instance* found = Find(instance);
    if (found && found->spawned) Return(*found);
}

void ObjectPool::Despawn(GameObject& instance, float delay) {
    Instance* found = Find(instance);
    if (!found || !found->spawned) return;
    if (delay <= 0) {
        Return(*found);
        return;
    }
    // A second delayed call replaces the time left.
    found->despawnIn = delay;
}

void ObjectPool::Tick(float deltaTime) {
    for (Instance& i : instances_) {
        if (!i.spawned || i.despawnIn < 0 || !i.object) continue;
        // A delay of 0.05 with ticks of 0.02 ends in the third tick, as 0.03 and 0.01 are still
        // above 0.
        i.despawnIn -= deltaTime;
        if (i.despawnIn <= 0) Return(i);
    }
}

std::size_t ObjectPool::SpawnedCount() const {
    return static_cast<std::size_t>(
        std::count_if(instances_.begin(), instances_.end(), [](const Instance& i) { return i.spawned && i.object; }));
}

std::size_t ObjectPool::FreeCount() const {
    return static_cast<std::size_t>(
        std::count_if(instances_.begin(), instances_.end(), [](const Instance& i) { return !i.spawned && i.object; }));
}

} // namespace engine
