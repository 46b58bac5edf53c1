/*
 * Finds or makes the pool for a template address, passes a returned instance to the pool that owns
 * it, and ticks the pools' delayed returns late in the frame.
 */
#include "engine/assets/PoolManager.h"

#include "engine/assets/AssetCatalogue.h"
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/Scene.h"

namespace engine {

PoolManager::PoolManager(Loop& loop, Scene& scene, const ObjectBuilder& builder, ResourceLoader& content)
    : scene_(scene), builder_(builder), content_(content) {
    GameObject& home = scene.CreateGameObject("Pools");
    scene.DontDestroyOnLoad(home);
    home_ = &home;
    // The callback captures this, so the manager must stay where it is for as long as the loop
    // calls it.
    loop.OnLateTick([this](float scaled, float) {
        for (auto& pool : pools_) pool->Tick(scaled);
    });
}

ObjectPool& PoolManager::PoolOf(const std::string& address) {
    for (auto& pool : pools_)
        if (pool->name() == address) return *pool;
    // The extension is dropped for loading only: "HOOP/1.json" loads "objects/HOOP/1", while the
    // pool keeps the full address as its name.
    std::string name = address;
    if (name.size() > AssetCatalogue::kTemplateExtension.size() && name.ends_with(AssetCatalogue::kTemplateExtension))
        name.resize(name.size() - AssetCatalogue::kTemplateExtension.size());
    GameObject& home = scene_.CreateGameObject("Pool " + address, home_.Get());
    home.SetActive(false); // kept instances sleep under it
    pools_.push_back(std::make_unique<ObjectPool>(builder_, content_.Load("objects/" + name), address, home));
    // Pools are held by pointer, so this reference survives growth of the list.
    return *pools_.back();
}

bool PoolManager::Despawn(GameObject& instance, float delay) {
    for (auto& pool : pools_)
        if (pool->Owns(instance)) {
            pool->Despawn(instance, delay);
            return true;
        }
    return false;
}

} // namespace engine
