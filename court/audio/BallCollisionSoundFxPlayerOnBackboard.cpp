#include "court/audio/BallCollisionSoundFxPlayerOnBackboard.h"

#include "engine/core/GameObject.h"

#include <cmath>
#include <stdexcept>

namespace {

// A world point in the object's own space (position, rotation and scale undone).
engine::Vector3 ToLocal(const engine::GameObject& object, engine::Vector3 world) {
    const engine::Vector3 turned = object.WorldRotation().Inverse() * (world - object.WorldPosition());
    const engine::Vector3 scale = object.WorldScale();
    auto undo = [](float v, float s) { return s != 0 ? v / s : 0.f; };
    return {undo(turned.x, scale.x), undo(turned.y, scale.y), undo(turned.z, scale.z)};
}

} // namespace

void BallCollisionSoundFxPlayerOnBackboard::OnEnable() {
    // 0.8 of the half diagonal of the board's face.
    distanceForEdge = 0.8f * std::hypot(boxColliderSize.y / 2, boxColliderSize.z / 2);
}

BackboardColliderPosition BallCollisionSoundFxPlayerOnBackboard::PlaceOf(engine::Vector3 worldPoint) const {
    const engine::Vector3 local = ToLocal(gameObject(), worldPoint);
    return std::hypot(local.y, local.z) > distanceForEdge ? BackboardColliderPosition::Edge
                                                          : BackboardColliderPosition::Middle;
}

FxSoundType BallCollisionSoundFxPlayerOnBackboard::GetClipName(BackboardColliderPosition place) const {
    const bool edge = place == BackboardColliderPosition::Edge;
    switch (backboardMaterial) {
    case BackboardMaterial::ROCK: return edge ? FxSoundType::Ball_Backboard_Kaya_Edge : FxSoundType::Ball_Backboard_Kaya_Middle;
    case BackboardMaterial::METAL: return edge ? FxSoundType::Ball_Backboard_Metal_Edge : FxSoundType::Ball_Backboard_Metal_Middle;
    case BackboardMaterial::PLEXI: return edge ? FxSoundType::Ball_Backboard_Pleksi_Edge : FxSoundType::Ball_Backboard_Pleksi_Middle;
    case BackboardMaterial::WOOD: return edge ? FxSoundType::Ball_Backboard_Tahta_Edge : FxSoundType::Ball_Backboard_Tahta_Middle;
    }
    throw std::invalid_argument("unknown backboard material");
}

void BallCollisionSoundFxPlayerOnBackboard::OnBallContact(const BallContact& contact) {
    if (!contact.hasContactPoint) return;
    PlaySound(GetClipName(PlaceOf(contact.point)), contact.point,
              IsActivePlayersBall(contact.ballPlayerId));
}
