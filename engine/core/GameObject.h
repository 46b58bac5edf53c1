#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace engine {

class Scene;

// A named object of a scene with a transform, children and components.
class GameObject : public Object {
public:
    GameObject(Scene& scene, std::string name);
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(const std::string& tag) const { return tag_ == tag; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    GameObject* parent() const { return parent_; }
    const std::vector<GameObject*>& children() const { return children_; }
    void SetParent(GameObject* parent);
    // Moves it before its siblings (drawn first, laid out first).
    void SetAsFirstSibling();
    // Moves it after its siblings (drawn last, laid out last).
    void SetAsLastSibling();
    // Finds a descendant by a path of names separated by '/'.
    GameObject* Find(std::string_view path) const;

    Vector3 localPosition;
    Quaternion localRotation;
    Vector3 localScale{1, 1, 1};
    Vector3 WorldPosition() const;
    Quaternion WorldRotation() const;
    Vector3 WorldScale() const;
    // Moves or turns the object so that its world position or rotation is the given one.
    void SetWorldPosition(Vector3 position);
    void SetWorldRotation(Quaternion rotation);
    // A point or a direction in this object's local space, in world space.
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 TransformDirection(Vector3 local) const { return WorldRotation() * local; }

    Scene& scene() const { return scene_; }

    template <typename T, typename... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }

    // The first component that is a T, or none.
    template <typename T>
    T* GetComponent() const {
        const std::type_info* type = &typeid(T);
        for (const Found& found : found_)
            if (found.type == type) return static_cast<T*>(found.component);
        T* result = nullptr;
        for (const auto& c : components_)
            if ((result = dynamic_cast<T*>(c.get()))) break;
        found_[nextFound_++ % found_.size()] = {type, result};
        return result;
    }

    template <typename T>
    T* GetComponentInChildren() const {
        if (auto* own = GetComponent<T>()) return own;
        for (GameObject* child : children_)
            if (auto* found = child->GetComponentInChildren<T>()) return found;
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class Scene;

    void Attach(std::unique_ptr<Component> component);
    // Delivers enable or disable notices to everything below that changed liveness.
    void RefreshLiveness();
    void DestroyComponents();

    Scene& scene_;
    std::string name_;
    std::string tag_ = "Untagged";
    bool activeSelf_ = true;
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    // What the last GetComponent calls found (none included), by type: a component is looked
    // for often and the casts are costly. Forgotten when a component is added.
    struct Found {
        const std::type_info* type = nullptr;
        void* component = nullptr;
    };
    mutable std::array<Found, 4> found_{};
    mutable std::uint8_t nextFound_ = 0;
    bool destroying_ = false;
};

} // namespace engine
