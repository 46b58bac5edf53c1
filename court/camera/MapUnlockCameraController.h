#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Subscriptions.h"

#include <vector>

namespace engine {
class GameObject;
}
namespace engine::anim {
class PlayableDirector;
}

// Holds a court's unlock camera sequence: a timeline whose activation tracks switch the
// sequence's virtual cameras on in turn, so the court camera flies the court for a newcomer.
class MapUnlockCameraController : public engine::Component {
public:
    engine::Handle<engine::anim::PlayableDirector> timelineDirector;
    // The sequence's camera objects; each is bound to the activation track of its name.
    std::vector<engine::Handle<engine::GameObject>> virtualCameras;

    void OnEnable() override;
    void OnDisable() override;

private:
    void ActivateMapUnlockCamera();
    void TimelineStopped(engine::anim::PlayableDirector& director);

    engine::Subscriptions subscriptions_;
};
