#pragma once

#include "engine/core/Component.h"

// The in-app review prompt. A stand-in until a review service is connected: its start-up step
// only marks itself on the call trace.
class InAppReviewManager : public engine::Component {
public:
    void Init();
};
