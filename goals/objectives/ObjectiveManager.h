#pragma once

#include "engine/core/Component.h"

class ReferenceManager;

// Running objectives by kind.
class ObjectiveManager : public engine::Component {
public:
    ReferenceManager* referenceManager = nullptr;

    void Tick(float deltaTime);
};
