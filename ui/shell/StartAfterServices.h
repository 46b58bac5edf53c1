#pragma once

#include "engine/core/Seam.h"

class ReferenceManager;

template <class Step>
class NoStartAfterServices;

// A start step of a manager above the screens, taken by the UI's start after the platform services
// in its fixed order: the tutorial (goals), then the consent flow (services). Each manager installs
// itself in its own step while it exists; until one does, its step does nothing.
template <class Step>
class StartAfterServices : public engine::Seam<StartAfterServices<Step>, NoStartAfterServices<Step>> {
public:
    virtual ~StartAfterServices() = default;
    virtual void Init(ReferenceManager& referenceManager) = 0;
};

template <class Step>
class NoStartAfterServices final : public StartAfterServices<Step> {
public:
    void Init(ReferenceManager&) override {}
};

using TutorialStart = StartAfterServices<struct TutorialStep>;
using ConsentFlowStart = StartAfterServices<struct ConsentFlowStep>;
