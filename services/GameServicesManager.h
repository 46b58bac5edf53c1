#pragma once

#include "engine/core/Component.h"

// Game-services sign-in. A stand-in until a game service is connected: its start-up step only
// marks itself on the call trace.
class GameServicesManager : public engine::Component {
public:
    void Init();
};
