#pragma once

#include "engine/core/Component.h"

// Attention badges on the HUD buttons. A stand-in until the badges are built: its start-up step
// only marks itself on the call trace.
class AttentionNotificationManager : public engine::Component {
public:
    void Init();
};
