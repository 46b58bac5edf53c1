#pragma once

#include "engine/core/Component.h"

// The scrolling background behind reward screens. A stand-in until the background is built: its
// start-up step only marks itself on the call trace.
class ScrollingBackgroundSetter : public engine::Component {
public:
    void Init();
};
