#pragma once

#include "engine/core/Component.h"

// The scene that 3D panel views are rendered from. A stand-in until the panel views are built: its
// start-up step only marks itself on the call trace.
class RenderObjectSceneManager : public engine::Component {
public:
    void Init();
};
