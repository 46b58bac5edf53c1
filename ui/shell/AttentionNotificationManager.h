#pragma once

#include "engine/core/Component.h"

// Attention badges on the HUD buttons.
class AttentionNotificationManager : public engine::Component {
public:
    void Init();
};
