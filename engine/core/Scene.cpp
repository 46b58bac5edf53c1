#include "engine/core/Scene.h"

#include <algorithm>

namespace engine {

Scene::Scene() {
    updaters_.reserve(32);
    pendingStarts_.reserve(64);
    startsNow_.reserve(64);
}

Scene::~Scene() {
    // Destroy roots (and with them every child) so that each component sees its disable and destroy.
    while (!objects_.empty()) {
        GameObject* root = objects_.front().get();
        while (root->parent()) root = root->parent();
        DestroyImmediate(*root);
    }
}

GameObject& Scene::CreateGameObject(std::string name, GameObject* parent) {
    objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject& object = *objects_.back();
    if (parent) object.SetParent(parent);
    return object;
}

void Scene::Destroy(GameObject& object) { toDestroy_.push_back(object.GetObjectId()); }

void Scene::Collect(GameObject& object, std::vector<GameObject*>& out) {
    out.push_back(&object);
    for (GameObject* child : object.children_) Collect(*child, out);
}

void Scene::DestroyImmediate(GameObject& object) {
    if (object.destroying_) return;
    std::vector<GameObject*> subtree;
    Collect(object, subtree);
    for (GameObject* o : subtree) o->destroying_ = true;
    object.RefreshLiveness(); // delivers OnDisable below
    for (GameObject* o : subtree) o->DestroyComponents();
    if (object.parent_) std::erase(object.parent_->children_, &object);
    object.parent_ = nullptr;
    std::erase_if(kept_, [&](ObjectId id) {
        return std::any_of(subtree.begin(), subtree.end(), [&](GameObject* o) { return o->GetObjectId() == id; });
    });
    std::erase_if(objects_, [&](const std::unique_ptr<GameObject>& owned) {
        return std::find(subtree.begin(), subtree.end(), owned.get()) != subtree.end();
    });
}

void Scene::DontDestroyOnLoad(GameObject& object) {
    if (!IsKeptAcrossLoads(object)) kept_.push_back(object.GetObjectId());
}

bool Scene::IsKeptAcrossLoads(const GameObject& object) const {
    return std::find(kept_.begin(), kept_.end(), object.GetObjectId()) != kept_.end();
}

GameObject* Scene::Find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    for (const auto& object : objects_)
        if (!object->parent() && object->name() == rootName)
            return slash == std::string_view::npos ? object.get() : object->Find(path.substr(slash + 1));
    return nullptr;
}

GameObject* Scene::FindWithTag(std::string_view tag) const {
    for (const auto& object : objects_)
        if (object->tag() == tag && object->activeInHierarchy()) return object.get();
    return nullptr;
}

void Scene::ComponentBecameLive(Component& c) {
    c.live_ = true;
    if (c.receivesUpdate_) updaters_.push_back(&c);
    if (!c.started_) pendingStarts_.push_back(&c);
    c.OnEnable();
}

void Scene::ComponentLeftLive(Component& c) {
    c.live_ = false;
    if (c.receivesUpdate_) {
        auto it = std::find(updaters_.begin(), updaters_.end(), &c);
        if (it != updaters_.end()) {
            if (iteratingUpdaters_)
                *it = nullptr;
            else
                updaters_.erase(it);
        }
    }
    std::replace(pendingStarts_.begin(), pendingStarts_.end(), &c, static_cast<Component*>(nullptr));
    std::replace(startsNow_.begin(), startsNow_.end(), &c, static_cast<Component*>(nullptr));
    c.StopAllRoutines();
    c.OnDisable();
}

void Scene::RunPendingStarts() {
    startsNow_.swap(pendingStarts_);
    for (std::size_t i = 0; i < startsNow_.size(); ++i) {
        Component* c = startsNow_[i];
        if (!c || c->started_ || !c->live_) continue;
        c->started_ = true;
        c->Start();
    }
    startsNow_.clear();
}

void Scene::RunUpdates() {
    iteratingUpdaters_ = true;
    for (std::size_t i = 0; i < updaters_.size(); ++i)
        if (Component* c = updaters_[i]; c && c->started_) c->Update();
    iteratingUpdaters_ = false;
    std::erase(updaters_, nullptr);
}

void Scene::FlushDestroyed() {
    for (std::size_t i = 0; i < toDestroy_.size(); ++i)
        if (auto* object = static_cast<GameObject*>(static_cast<Object*>(toDestroy_[i].Resolve())))
            DestroyImmediate(*object);
    toDestroy_.clear();
}

template <typename Fn>
void Scene::ForEachLiveComponent(Fn fn) {
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        GameObject& object = *objects_[i];
        for (std::size_t j = 0; j < object.components_.size(); ++j)
            if (object.components_[j]->live_) fn(*object.components_[j]);
    }
}

void Scene::SendApplicationPause(bool paused) {
    ForEachLiveComponent([paused](Component& c) { c.OnApplicationPause(paused); });
}

void Scene::SendApplicationQuit() {
    ForEachLiveComponent([](Component& c) { c.OnApplicationQuit(); });
}

} // namespace engine
