#pragma once

#include "engine/core/Component.h"

#include <string>

class ReferenceManager;

// The analytics front door.
class AnalyticsManager : public engine::Component {
public:
    void Init(ReferenceManager& referenceManager);
    void Tick(float deltaTime);
    // The first-launch event of a new player.
    static void LogFirstLaunch();
    // The first fulfilment of a court unlock requirement (court number, requirement name), once per
    // device for each court and name; in debug mode every time.
    static void LogMapRequirementMet(int mapIndex, std::string reqName);
};
