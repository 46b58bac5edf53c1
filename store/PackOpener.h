#pragma once

#include "engine/core/Component.h"

// Opens card packs.
class PackOpener : public engine::Component {
public:
    void Init();
};
