#pragma once

#include "engine/core/Component.h"

// 3D views shown inside panels. A stand-in until the panel views are built: its start-up step
// only marks itself on the call trace.
class RenderTextureManager : public engine::Component {
public:
    void Init();
};
