#pragma once

#include "engine/core/Component.h"

class ReferenceManager;

// Runs the tutorial groups.
class TutorialManager : public engine::Component {
public:
    void Init(ReferenceManager& referenceManager);
};
