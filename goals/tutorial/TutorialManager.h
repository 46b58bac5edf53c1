#pragma once

#include "engine/core/Component.h"
#include "ui/shell/StartAfterServices.h"

class ReferenceManager;

// Runs the tutorial groups. A stand-in until the tutorial is built: its start step only marks
// itself on the call trace. While it exists the UI takes that step (TutorialStart).
class TutorialManager : public engine::Component, public TutorialStart {
public:
    void Init(ReferenceManager& referenceManager) override;

private:
    TutorialStart::Installation installed_{this};
};
