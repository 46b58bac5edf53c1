#pragma once

#include "engine/desktop/PoseHints.h"

// How the window poses the player figures, by their animator's state: parts named Body, Head,
// LeftArm and RightArm whose parent object carries the Animator (Hair parts go with the head,
// Number parts with the body). Shoot and FastShoot raise the arms
// and lift them on through the throw; BounceIdle bobs the figure; TiredIdle drops the head and lets
// the arms hang; every other state draws the figure as it stands. The panel views' player models
// (graph "player_view") breathe while standing, dribble with the ball, and bounce, wave, step and
// jump through their dance states.
class FigurePoseHints final : public engine::desktop::PoseHints {
public:
    bool Adjust(const engine::PrimitiveMesh& mesh, engine::Vector3& localOffset,
                engine::Quaternion& localRotation) const override;
};
