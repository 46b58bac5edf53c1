#pragma once

#include "engine/core/Component.h"

// Opens card packs. A stand-in until pack opening is built: its start-up step only marks itself
// on the call trace.
class PackOpener : public engine::Component {
public:
    void Init();
};
