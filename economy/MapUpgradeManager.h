#pragma once

#include "engine/core/Component.h"

// Serves court part upgrade requests.
class MapUpgradeManager : public engine::Component {
public:
    void Init();
};
