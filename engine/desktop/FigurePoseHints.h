#pragma once

#include "engine/desktop/PoseHints.h"

namespace engine::desktop {

// Poses the player figures by their animator's state: parts named Body, Head, LeftArm and RightArm
// whose parent object carries the Animator. Shoot and FastShoot raise the arms and lift them on
// through the throw; BounceIdle bobs the figure; TiredIdle drops the head and lets the arms hang;
// every other state draws the figure as it stands.
class FigurePoseHints final : public PoseHints {
public:
    bool Adjust(const PrimitiveMesh& mesh, Vector3& localOffset, Quaternion& localRotation) const override;
};

} // namespace engine::desktop
