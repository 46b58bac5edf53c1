#pragma once

#include "engine/core/Component.h"

// The scene that 3D panel views are rendered from.
class RenderObjectSceneManager : public engine::Component {
public:
    void Init();
};
