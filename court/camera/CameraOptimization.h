#pragma once

#include "engine/core/Component.h"

class UIManager;

// Turns court cameras and canvases off under full-screen panels. A stand-in until that is built:
// its start-up step only marks itself on the call trace.
class CameraOptimization : public engine::Component {
public:
    void InitAwake(UIManager& uiManager);
};
