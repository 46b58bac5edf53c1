#include "app/FigurePoseHints.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/PrimitiveMesh.h"

#include <algorithm>
#include <cmath>
#include <string_view>

using engine::GameObject;
using engine::PrimitiveMesh;
using engine::Quaternion;
using engine::Vector3;

namespace {

enum class Part { Body, Head, Arm };

// The hair moves with the head, the jersey number with the body.
bool PartOf(std::string_view name, Part& part) {
    if (name == "Body" || name.starts_with("Number")) part = Part::Body;
    else if (name == "Head" || name.starts_with("Hair")) part = Part::Head;
    else if (name == "LeftArm" || name == "RightArm") part = Part::Arm;
    else return false;
    return true;
}

// Turns an arm about its own sideways axis around its shoulder, the arm's upper (+y) end; negative
// degrees lift the hand forwards and up.
void SwingArm(const PrimitiveMesh& arm, float degrees, Vector3& offset, Quaternion& rotation) {
    const Vector3 shoulder{0, arm.size.y * 0.5f, 0};
    rotation = Quaternion::AngleAxis(degrees, {1, 0, 0});
    offset = shoulder - rotation * shoulder;
}

// A move given in the figure's space, as an offset in the part's own space.
Vector3 InPartSpace(const GameObject& part, const GameObject& figure, Vector3 figureOffset) {
    return part.WorldRotation().Inverse() * (figure.WorldRotation() * figureOffset);
}

} // namespace

bool FigurePoseHints::Adjust(const PrimitiveMesh& mesh, Vector3& localOffset, Quaternion& localRotation) const {
    const GameObject& object = mesh.gameObject();
    const GameObject* figure = object.parent();
    Part part{};
    if (!figure || !PartOf(object.name(), part)) return false;
    const auto* animator = figure->GetComponent<engine::anim::Animator>();
    if (!animator) return false;
    const std::string_view state = animator->currentState().name;
    const float time = animator->normalizedTime();
    constexpr float kPi = 3.14159265f;

    if (state == "Shoot" || state == "FastShoot") {
        if (part != Part::Arm) return false;
        const float through = std::clamp(time, 0.0f, 1.0f);
        SwingArm(mesh, -(90 + 60 * through), localOffset, localRotation);
        return true;
    }
    if (state == "BounceIdle") {
        const float bob = 0.06f * std::abs(std::sin(2 * kPi * time));
        localOffset = InPartSpace(object, *figure, {0, bob, 0});
        localRotation = Quaternion{};
        return true;
    }
    if (state == "TiredIdle") {
        switch (part) {
        case Part::Body:
            localOffset = InPartSpace(object, *figure, {0, -0.04f, 0});
            localRotation = Quaternion{};
            break;
        case Part::Head:
            localOffset = InPartSpace(object, *figure, {0, -0.1f, 0.08f});
            localRotation = Quaternion{};
            break;
        case Part::Arm:
            SwingArm(mesh, 40, localOffset, localRotation);
            break;
        }
        return true;
    }
    return false;
}
