#pragma once

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

// On the dunk player model: its animation calls these by name at the frames where something
// should be heard, at the place of mTransform.
class DunkSoundsController : public engine::Component {
public:
    engine::GameObject* mTransform = nullptr;

    void OnPlayFootStepSound();
    void OnPlayBallHitGroundSound();
    void OnPlayDunkSound();
    void OnPlayDunkReleaseSound();
    void OnPlayHeavyFootStepSound();
};
