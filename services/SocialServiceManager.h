#pragma once

#include "engine/core/Component.h"

// Social services; nothing to start.
class SocialServiceManager : public engine::Component {
public:
    void Init();
};
