#pragma once

#include "engine/core/Component.h"

class UIManager;

// Turns court cameras and canvases off under full-screen panels.
class CameraOptimization : public engine::Component {
public:
    void InitAwake(UIManager& uiManager);
};
