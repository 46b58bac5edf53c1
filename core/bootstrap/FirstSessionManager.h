#pragma once

#include "engine/core/Component.h"

class ReferenceManager;

// The first session's start grant.
class FirstSessionManager : public engine::Component {
public:
    void InitAwake(ReferenceManager& referenceManager);
    void InitStartAfterServicesInit();
};
