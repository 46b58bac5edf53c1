#pragma once

#include "engine/core/Component.h"

// The court camera rig.
class CameraManager : public engine::Component {
public:
    void Init();
};
