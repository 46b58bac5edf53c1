#pragma once

#include "engine/core/Component.h"

class BallsManager;

// The registry of one court scene: the court's own managers.
class MapReferenceManager : public engine::Component {
public:
    BallsManager* ballsManager = nullptr;
};
