#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/RoutineScheduler.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Holds the game's objects, delivers their lifecycle calls and runs their routines.
class Scene {
public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    GameObject& CreateGameObject(std::string name, GameObject* parent = nullptr);
    // Destroys the object and its children at the end of the current frame.
    void Destroy(GameObject& object);
    void DestroyImmediate(GameObject& object);
    // Objects kept when scenes change; recorded for the scene loader.
    void DontDestroyOnLoad(GameObject& object);
    bool IsKeptAcrossLoads(const GameObject& object) const;

    GameObject* Find(std::string_view path) const;
    GameObject* FindWithTag(std::string_view tag) const;
    template <typename T>
    T* FindObjectOfType() const {
        for (const auto& object : objects_)
            if (object->activeInHierarchy())
                if (auto* found = object->GetComponent<T>()) return found;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> FindObjectsOfType() const {
        std::vector<T*> result;
        for (const auto& object : objects_)
            if (object->activeInHierarchy())
                for (const auto& c : object->components())
                    if (auto* typed = dynamic_cast<T*>(c.get())) result.push_back(typed);
        return result;
    }
    // The same into a list the caller keeps, so that a per-frame search allocates nothing.
    template <typename T>
    void FindObjectsOfType(std::vector<T*>& out) const {
        out.clear();
        for (const auto& object : objects_)
            if (object->activeInHierarchy())
                for (const auto& c : object->components())
                    if (auto* typed = dynamic_cast<T*>(c.get())) out.push_back(typed);
    }
    std::size_t ObjectCount() const { return objects_.size(); }

    RoutineScheduler& routines() { return routines_; }

    // Frame steps, called by the loop.
    void RunPendingStarts();
    void RunUpdates();
    void FlushDestroyed();
    void SendApplicationPause(bool paused);
    void SendApplicationQuit();

private:
    friend class GameObject;
    friend class Component;

    void ComponentBecameLive(Component& c);
    void ComponentLeftLive(Component& c);
    void Collect(GameObject& object, std::vector<GameObject*>& out);
    template <typename Fn>
    void ForEachLiveComponent(Fn fn);

    RoutineScheduler routines_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> updaters_;
    std::vector<Component*> pendingStarts_;
    std::vector<Component*> startsNow_;
    std::vector<ObjectId> toDestroy_;
    std::vector<ObjectId> kept_;
    bool iteratingUpdaters_ = false;
};

} // namespace engine
