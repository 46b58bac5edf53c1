#pragma once

#include "engine/core/Component.h"

// Daily cash pack prices; needs no start-up work. A stand-in until the daily cash pack is built:
// it sets no price yet.
class DailyCashPackPriceSetter : public engine::Component {
public:
    void Init();
};
