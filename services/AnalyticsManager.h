#pragma once

#include "engine/core/Component.h"

class ReferenceManager;

// The analytics front door.
class AnalyticsManager : public engine::Component {
public:
    void Init(ReferenceManager& referenceManager);
    void Tick(float deltaTime);
    // The first-launch event of a new player.
    static void LogFirstLaunch();
};
