#include "engine/core/GameObject.h"

#include "engine/core/Scene.h"

#include <algorithm>

namespace engine {

GameObject::GameObject(Scene& scene, std::string name) : scene_(scene), name_(std::move(name)) {}

GameObject::~GameObject() {
    // Components go first so that their handles die before the object's; none is found any more.
    found_ = {};
    components_.clear();
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (!o->activeSelf_ || o->destroying_) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshLiveness();
}

void GameObject::SetParent(GameObject* parent) {
    if (parent == parent_) return;
    for (const GameObject* p = parent; p; p = p->parent_)
        if (p == this) return; // would make a cycle
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    RefreshLiveness();
}

void GameObject::SetAsFirstSibling() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    const auto it = std::find(siblings.begin(), siblings.end(), this);
    std::rotate(siblings.begin(), it, it + 1);
}

void GameObject::SetAsLastSibling() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    const auto it = std::find(siblings.begin(), siblings.end(), this);
    std::rotate(it, it + 1, siblings.end());
}

GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* node = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (const GameObject* child : node->children_)
            if (child->name_ == part) {
                next = child;
                break;
            }
        if (!next) return nullptr;
        node = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(node);
}

Vector3 GameObject::WorldPosition() const {
    return parent_ ? parent_->TransformPoint(localPosition) : localPosition;
}

Quaternion GameObject::WorldRotation() const {
    return parent_ ? parent_->WorldRotation() * localRotation : localRotation;
}

Vector3 GameObject::WorldScale() const {
    return parent_ ? Vector3::Scale(parent_->WorldScale(), localScale) : localScale;
}

Vector3 GameObject::TransformPoint(Vector3 local) const {
    Vector3 p = localRotation * Vector3::Scale(localScale, local) + localPosition;
    return parent_ ? parent_->TransformPoint(p) : p;
}

void GameObject::SetWorldPosition(Vector3 position) {
    if (!parent_) {
        localPosition = position;
        return;
    }
    Vector3 relative = parent_->WorldRotation().Inverse() * (position - parent_->WorldPosition());
    Vector3 scale = parent_->WorldScale();
    localPosition = {scale.x != 0 ? relative.x / scale.x : 0, scale.y != 0 ? relative.y / scale.y : 0,
                     scale.z != 0 ? relative.z / scale.z : 0};
}

void GameObject::SetWorldRotation(Quaternion rotation) {
    localRotation = parent_ ? parent_->WorldRotation().Inverse() * rotation : rotation;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.owner_ = this;
    c.scene_ = &scene_;
    components_.push_back(std::move(component));
    found_ = {};
    if (activeInHierarchy() && !c.awoken_) {
        c.awoken_ = true;
        c.Awake();
    }
    if (c.isActiveAndEnabled() && !c.live_) scene_.ComponentBecameLive(c);
}

void GameObject::RefreshLiveness() {
    const bool active = activeInHierarchy();
    // Index loops: hooks may add components or children.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        if (active && !c.awoken_) {
            c.awoken_ = true;
            c.Awake();
        }
        const bool shouldBeLive = active && c.enabled_;
        if (shouldBeLive && !c.live_)
            scene_.ComponentBecameLive(c);
        else if (!shouldBeLive && c.live_)
            scene_.ComponentLeftLive(c);
    }
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshLiveness();
}

void GameObject::DestroyComponents() {
    for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->OnDestroy();
}

} // namespace engine
