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

// Turns an arm about the figure's forward axis around its shoulder: positive degrees raise the
// figure's right arm (+x) and lower its left one outwards, so pass the side's sign.
void RaiseArm(const PrimitiveMesh& arm, float degrees, Vector3& offset, Quaternion& rotation) {
    const Vector3 shoulder{0, arm.size.y * 0.5f, 0};
    rotation = Quaternion::AngleAxis(degrees, {0, 0, 1});
    offset = shoulder - rotation * shoulder;
}

// The panel views' player models (graph "player_view"): every solid but the shadow and the disc
// they stand on moves with the body; the arms swing or rise by the state.
bool PoseViewModel(const PrimitiveMesh& mesh, const GameObject& object, const GameObject& figure,
                   std::string_view state, float time, Vector3& localOffset, Quaternion& localRotation) {
    const std::string_view name = object.name();
    if (name == "Shadow" || name == "Disc") return false;
    constexpr float kPi = 3.14159265f;
    const float t = time - std::floor(time);
    const float wave = std::sin(2 * kPi * t);
    const bool left = name == "LeftArm", right = name == "RightArm";
    const float side = left ? -1.0f : 1.0f;
    Vector3 body{};
    float raise = 0, swing = 0;
    if (state == "Normal") {
        body = {0, 0.01f * wave, 0};
        swing = 4 * wave * side;
    } else if (state == "WithBall") {
        body = {0, 0.02f * std::abs(wave), 0};
        if (right) swing = -30 - 25 * std::abs(wave);
    } else if (state == "Dance") {
        body = {0, 0.08f * std::abs(std::sin(4 * kPi * t)), 0};
        raise = 30 + 30 * wave * side;
    } else if (state == "Anim1") {
        body = {0.04f * wave, 0.03f * std::abs(std::sin(4 * kPi * t)), 0};
        raise = 150 + 25 * std::sin(4 * kPi * t) * side;
    } else if (state == "Anim2") {
        body = {0.14f * wave, 0.04f * std::abs(std::sin(4 * kPi * t)), 0};
        swing = 45 * wave * side;
    } else if (state == "Anim3") {
        body = {0, 0.3f * std::sin(kPi * t), 0};
        raise = 40 + 120 * std::sin(kPi * t);
    } else {
        return false;
    }
    localOffset = InPartSpace(object, figure, body);
    localRotation = Quaternion{};
    if (left || right) {
        Vector3 armOffset{};
        if (raise != 0) RaiseArm(mesh, raise * side, armOffset, localRotation);
        else if (swing != 0) SwingArm(mesh, swing, armOffset, localRotation);
        localOffset = localOffset + armOffset;
    }
    return true;
}

} // namespace

bool FigurePoseHints::Adjust(const PrimitiveMesh& mesh, Vector3& localOffset, Quaternion& localRotation) const {
    const GameObject& object = mesh.gameObject();
    const GameObject* figure = object.parent();
    if (!figure) return false;
    const auto* animator = figure->GetComponent<engine::anim::Animator>();
    if (!animator) return false;
    const std::string_view state = animator->currentState().name;
    const float time = animator->normalizedTime();
    if (animator->graph().name() == "player_view")
        return PoseViewModel(mesh, object, *figure, state, time, localOffset, localRotation);
    Part part{};
    if (!PartOf(object.name(), part)) return false;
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
