#pragma once

#include "engine/core/Component.h"

// Floating money texts over the court.
class MoneyTextManager : public engine::Component {
public:
    void Init();
};
