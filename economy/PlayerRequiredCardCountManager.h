#pragma once

#include "engine/core/Component.h"

// Cards needed per star, from remote configuration.
class PlayerRequiredCardCountManager : public engine::Component {
public:
    void Init();
};
