#pragma once

#include "engine/core/Component.h"

class ReferenceManager;

// The runtime players of every owned card.
class PlayersManager : public engine::Component {
public:
    void Init(ReferenceManager& referenceManager);
    void Tick(float deltaTime);
};
