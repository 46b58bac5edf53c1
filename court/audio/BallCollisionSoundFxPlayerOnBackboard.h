#pragma once

#include "court/audio/BallCollisionSoundFxPlayer.h"

enum class BackboardMaterial : std::int32_t { ROCK = 0, METAL = 1, PLEXI = 2, WOOD = 3 };
enum class BackboardColliderPosition : std::int32_t { Middle = 0, Edge = 1 };

// The backboard sounds by its material, and differently near its rim than in its middle.
class BallCollisionSoundFxPlayerOnBackboard : public BallCollisionSoundFxPlayer {
public:
    BackboardMaterial backboardMaterial = BackboardMaterial::PLEXI;
    // The size of the backboard's box collider in its own space, set with the collider.
    engine::Vector3 boxColliderSize{0.1f, 1.05f, 1.8f};
    float distanceForEdge = 0; // worked out when enabled

    void OnEnable() override;
    void OnBallContact(const BallContact& contact) override;

    // Middle within distanceForEdge of the board's centre (on its face, in its own space), else Edge.
    BackboardColliderPosition PlaceOf(engine::Vector3 worldPoint) const;
    FxSoundType GetClipName(BackboardColliderPosition place) const;
};
