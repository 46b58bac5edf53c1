#pragma once

#include "engine/core/Component.h"

// Daily cash pack prices; needs no start-up work.
class DailyCashPackPriceSetter : public engine::Component {
public:
    void Init();
};
