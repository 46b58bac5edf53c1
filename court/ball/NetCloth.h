#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

#include <vector>

// The hoop's net cloth: the balls' capsule colliders it reacts to, for the renderer's net to sag
// around. The hoop manager keeps it up to date as balls come and go.
class NetCloth : public engine::Component {
public:
    // Made with room for the balls that can be out at once, so that a new list allocates nothing.
    NetCloth() { capsuleColliders.reserve(32); }
    void SetCapsuleColliders(const std::vector<engine::Handle<engine::GameObject>>& colliders) {
        capsuleColliders.assign(colliders.begin(), colliders.end());
    }
    const std::vector<engine::Handle<engine::GameObject>>& CapsuleColliders() const { return capsuleColliders; }

private:
    std::vector<engine::Handle<engine::GameObject>> capsuleColliders;
};
