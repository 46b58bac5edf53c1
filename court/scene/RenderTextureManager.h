#pragma once

#include "engine/core/Component.h"

// 3D views shown inside panels.
class RenderTextureManager : public engine::Component {
public:
    void Init();
};
