#pragma once

#include "engine/core/Component.h"

// Social services; nothing to start. A stand-in until a social service is connected.
class SocialServiceManager : public engine::Component {
public:
    void Init();
};
