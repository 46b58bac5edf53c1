#pragma once

#include "court/audio/BallCollisionSoundFxPlayer.h"

#include <map>
#include <utility>
#include <vector>

enum class RimColliderPosition : std::int32_t { Back = 0, Middle = 1, Front = 2 };

// The rim: its colliders sound by where on the ring they sit, once per ball per 0.3 s of game time.
class BallCollisionSoundFxPlayerOnRim : public BallCollisionSoundFxPlayer {
public:
    static constexpr double kRetriggerSeconds = 0.3;

    struct IdLess {
        bool operator()(engine::ObjectId a, engine::ObjectId b) const {
            return a.index != b.index ? a.index < b.index : a.generation < b.generation;
        }
    };
    // Each rim collider (by its object) to its place on the ring.
    std::map<engine::ObjectId, RimColliderPosition, IdLess> collidersPositions;
    // Each ball to the game time of its last rim sound; bounded by the pooled balls, and made with
    // room for them, so that a ball's first touch of the rim allocates nothing.
    std::vector<std::pair<engine::ObjectId, double>> hitTimes;

    BallCollisionSoundFxPlayerOnRim() { hitTimes.reserve(32); }

    // The ball counts a touch of the rim as a hoop touch.
    void OnEnable() override;
    void OnBallContact(const BallContact& contact) override;

    static FxSoundType GetClipName(RimColliderPosition position);
};
