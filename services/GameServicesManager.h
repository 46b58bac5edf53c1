#pragma once

#include "engine/core/Component.h"

// Game-services sign-in.
class GameServicesManager : public engine::Component {
public:
    void Init();
};
