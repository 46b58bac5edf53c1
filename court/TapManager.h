#pragma once

#include "engine/core/Component.h"

// Taps on the court.
class TapManager : public engine::Component {
public:
    void InitAwake();
    void InitStart();
};
