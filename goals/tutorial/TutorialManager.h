#pragma once

#include "engine/core/Component.h"

class ReferenceManager;

// Runs the tutorial groups. A stand-in until the tutorial is built: its start step only marks
// itself on the call trace. The UI takes that step in its late start-up.
class TutorialManager : public engine::Component {
public:
    void Init(ReferenceManager& referenceManager);
};
