#pragma once

#include "engine/core/Component.h"

// Pinches between the court and the overview.
class PinchManager : public engine::Component {
public:
    void InitAwake();
};
