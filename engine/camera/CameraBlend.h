#pragma once

#include "engine/tween/Ease.h"

namespace engine::camera {

// How the brain moves from one live virtual camera to the next: over `time` seconds of game time
// along `ease`; a time of 0 or less cuts.
struct CameraBlendDefinition {
    float time = 2;
    tween::Ease ease = tween::Ease::InOutCubic;
};

} // namespace engine::camera
