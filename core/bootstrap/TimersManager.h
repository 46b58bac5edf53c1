#pragma once

#include "engine/core/Component.h"

// One-shot session countdowns on scaled and unscaled time.
class TimersManager : public engine::Component {
public:
    void InitAwake();
    void Tick();
};
