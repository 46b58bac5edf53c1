#pragma once

#include "engine/core/Component.h"

// The scrolling background behind reward screens.
class ScrollingBackgroundSetter : public engine::Component {
public:
    void Init();
};
