#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

class BallTrail;

// Grows a new ball to its full look a moment after it first appears: its trail comes on and it
// takes its final scale.
class Ball_Glower : public engine::Component {
public:
    float timer = 2;
    engine::Vector3 scale{1, 1, 1};

    void Start() override;

private:
    engine::Routine Glow();

    engine::Handle<BallTrail> trail;
};
