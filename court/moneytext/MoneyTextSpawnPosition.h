#pragma once

#include "engine/core/Component.h"

// The point of a court scene where the floating money texts and money particles appear.
class MoneyTextSpawnPosition : public engine::Component {
public:
    // Hands the point over to the money texts (when the court scene starts).
    void Init();
    // The same hand-over, for the scene's own animation or control events.
    void SendSelf();
};
