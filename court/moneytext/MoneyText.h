#pragma once

#include "engine/core/Component.h"

#include <string>

// The floating amount of a basket, on the pooled text template. Its rise is the template's own
// animation.
class MoneyText : public engine::Component {
public:
    static constexpr float LifetimeSeconds = 1;

    // The amount shown above the hoop, by the WorldText on the same object.
    std::string text;

    // Shows the amount as a money text and sends the text back to its pool after its lifetime.
    void Init(double amount);
    void DestroyThis();

private:
    engine::Routine ReturnToPool();
};
