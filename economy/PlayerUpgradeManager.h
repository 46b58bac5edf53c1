#pragma once

#include "engine/core/Component.h"

// Serves player stat upgrade requests.
class PlayerUpgradeManager : public engine::Component {
public:
    void Init();
};
