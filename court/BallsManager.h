#pragma once

#include "engine/core/Component.h"

// The ball pool of a court.
class BallsManager : public engine::Component {
public:
    void Tick(float deltaTime);
};
