#pragma once

#include "engine/core/Component.h"

// The in-app review prompt.
class InAppReviewManager : public engine::Component {
public:
    void Init();
};
