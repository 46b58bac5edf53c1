#pragma once

#include "engine/platform/TimeSpan.h"

// A source of remaining time for countdown texts.
class ICounter {
public:
    virtual ~ICounter() = default;
    virtual engine::TimeSpan RemainingTimeByTimeSpan() const = 0;
    virtual float RemainingTimeByFloat() const = 0;
};
