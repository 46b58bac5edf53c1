#pragma once

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class Collider;
class GameObject;
class Scene;
struct Collision;

// A behaviour attached to a GameObject. Lifecycle hooks are called by the scene:
// Awake once when the object first becomes active, OnEnable/OnDisable as it becomes live or not,
// Start once before its first frame, OnDestroy when it goes away.
class Component : public Object {
public:
    ~Component() override = default;

    GameObject& gameObject() const { return *owner_; }
    Scene& scene() const { return *scene_; }

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    // Enabled and its object active in the hierarchy.
    bool isActiveAndEnabled() const;

    // Runs a routine owned by this component: its first segment runs now; it stops when the
    // component is disabled or destroyed.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    // Physics notices, delivered after the fixed step that produced them (engine/physics).
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

protected:
    // Components that take the per-frame Update call say so at construction.
    explicit Component(bool receivesUpdate = false) : receivesUpdate_(receivesUpdate) {}

private:
    friend class GameObject;
    friend class Scene;

    GameObject* owner_ = nullptr;
    Scene* scene_ = nullptr; // the owner's, kept here: asked for many times a frame
    bool enabled_ = true;
    bool receivesUpdate_ = false;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false; // OnEnable delivered and not yet OnDisable
};

} // namespace engine
