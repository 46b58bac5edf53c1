#pragma once

#include "engine/core/Component.h"

// Music loops and snapshots.
class MusicManager : public engine::Component {
public:
    void InitStart();
};
