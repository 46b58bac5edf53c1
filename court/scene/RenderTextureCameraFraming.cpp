/*
 * Moves the view camera to a fixed pose when the framing animator enters a state named in the shot
 * table. Enabling subscribes to state changes and applies the current state; disabling drops the
 * subscription.
 */
#include "court/scene/RenderTextureCameraFraming.h"

#include "engine/core/GameObject.h"

namespace {

struct Shot {
    std::string_view name;
    engine::Vector3 position;
    // Currency: from 1.0 up and 2.6 ahead, 14 degrees down meets the stage's middle about 0.35 up
    // (1.0 - 2.6 * tan 14).
    float pitch; // degrees down
};

// The stage's spot is its origin; the camera stands ahead of it on +z, looking back.
constexpr Shot kShots[] = {
    {"HalfBody", {0, 1.45f, 2.5f}, 4},
    {"FullBody", {0, 1.1f, 4.2f}, 0},
    {"Currency", {0, 1.0f, 2.6f}, 14},
};

} // namespace

void RenderTextureCameraFraming::OnEnable() {
    engine::anim::Animator* animator = framingAnimator.Get();
    if (!animator) return;
    subscriptions_.Add(animator->onStateEnter, this, [this](const engine::anim::AnimatorState& state) { Frame(state.name); });
    // The event covers later entries only, so the state already running is applied by hand.
    Frame(animator->currentState().name);
}

void RenderTextureCameraFraming::OnDisable() { subscriptions_.Clear(); }

void RenderTextureCameraFraming::Frame(std::string_view shot) {
    // A name outside the table leaves the camera where it is.
    for (const Shot& s : kShots)
        if (s.name == shot) {
            gameObject().localPosition = s.position;
            gameObject().localRotation = engine::Quaternion::Euler(s.pitch, 180, 0);
            return;
        }
}
