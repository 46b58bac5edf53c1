#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}

// A flat shadow that stays on the floor under a figure's animated body.
class BlobShadowController : public engine::Component {
public:
    bool isPositionUpdateEnabled = true;
    engine::Handle<engine::GameObject> playerAnimatedTransform;

    BlobShadowController() : engine::Component(true) {}

    void OnEnable() override;
    void Update() override;

private:
    float positionY = 0;
};
