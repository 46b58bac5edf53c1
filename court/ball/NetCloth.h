#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

#include <vector>

// The hoop's net cloth: the balls' capsule colliders it reacts to, for the renderer's net to sag
// around. The hoop manager keeps it up to date as balls come and go.
class NetCloth : public engine::Component {
public:
    void SetCapsuleColliders(const std::vector<engine::Handle<engine::GameObject>>& colliders) { capsuleColliders = colliders; }
    const std::vector<engine::Handle<engine::GameObject>>& CapsuleColliders() const { return capsuleColliders; }

private:
    std::vector<engine::Handle<engine::GameObject>> capsuleColliders;
};
