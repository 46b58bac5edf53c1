#pragma once

#include "engine/core/Component.h"

// A pooled ball of the court. Its flight, contacts and reports belong to the court's ball physics.
class Ball : public engine::Component {
public:
    // Launches the ball that a shooter took, on behalf of that player card.
    virtual void Throw(int playerId) = 0;
};
