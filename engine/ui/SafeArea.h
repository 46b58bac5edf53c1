#pragma once

#include "engine/core/Component.h"
#include "engine/core/Screen.h"

namespace engine {

// Fits its node's anchors to the screen's safe area (full-screen parent assumed), following
// changes of the screen size and the safe area each frame.
class SafeArea : public Component {
public:
    SafeArea() : Component(true) {}

    void OnEnable() override { Apply(); }
    void Update() override;

    void Apply();

private:
    Rect appliedArea_;
    int appliedWidth_ = 0;
    int appliedHeight_ = 0;
};

} // namespace engine
