#pragma once

#include "engine/core/Component.h"

class ReferenceManager;

// Running objectives by kind. A stand-in until the objectives are built: its tick only marks
// itself on the call trace.
class ObjectiveManager : public engine::Component {
public:
    ReferenceManager* referenceManager = nullptr;

    void Tick(float deltaTime);
};
