#pragma once

#include "engine/core/Component.h"

class ReferenceManager;

// Running boosters and their cooldowns, on unscaled time.
class BoosterManager : public engine::Component {
public:
    void Init(ReferenceManager& referenceManager);
    void InitStart();
    void Tick(float unscaledDeltaTime);
};
