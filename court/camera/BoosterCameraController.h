#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

// A booster prop's camera shot, as the prop authors it: where the booster camera stands, what it
// looks at and how, how long it holds on the prop and how long it takes to glide back.
class BoosterCameraController : public engine::Component {
public:
    engine::Handle<engine::GameObject> root;           // what the camera looks at
    engine::Handle<engine::GameObject> cameraPosition; // where the camera stands
    engine::Vector3 trackedOffset;
    float duration = 1.5f;     // seconds of the glide back
    float waitDuration = 3.0f; // seconds held on the prop, the fly-in included
    float horizontalDamping = 0;
    float verticalDamping = 0;
    bool isOverwriteScreenXEnable = false;
    float screenX = 0.5f;
    // Where the camera looks when it starts back, in place of the prop's root; zero: the root.
    engine::Vector3 overwrittenRootPosition;
};
