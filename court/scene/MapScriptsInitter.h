#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}

// Starts a court scene's own objects in a fixed order when the scene is activated, before the
// scene-loaded notice: the hoop, slot places, money-text point, the court registry, the ambiance, then the camera dolly.
// Each link names the scene object that carries that component; its component is taken at start,
// since the scene builds its objects' components one after another.
class MapScriptsInitter : public engine::Component {
public:
    engine::Handle<engine::GameObject> mapReferenceManager;
    engine::Handle<engine::GameObject> mapSlotPositionsHolder;
    engine::Handle<engine::GameObject> moneyTextSpawnPosition;
    engine::Handle<engine::GameObject> mapAmbianceSoundFx;
    engine::Handle<engine::GameObject> hoopManager;
    engine::Handle<engine::GameObject> dollyManager;

    void OnEnable() override;
};
