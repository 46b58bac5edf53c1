#pragma once

#include "engine/core/Component.h"

// Holds on the court.
class HoldManager : public engine::Component {
public:
    void InitAwake();
};
