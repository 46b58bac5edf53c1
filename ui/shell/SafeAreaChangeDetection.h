#pragma once

#include "engine/core/Screen.h"

// Remembers the screen's safe area and announces when it changes.
class SafeAreaChangeDetection {
public:
    SafeAreaChangeDetection();
    void Tick();

private:
    engine::Rect safeArea_;
};
