#include "economy/stats/PlayerAccuracyManager.h"

#include "core/data/Card_Player_SO.h"
#include "engine/platform/Random.h"

#include <cmath>
#include <numbers>

float PlayerAccuracyManager::GetAccuracy() const { return player->boostedStatValues.accuracy.Value(); }

float PlayerAccuracyManager::MissRadius(float accuracy) {
    // Summed in this order, in single precision.
    float radius = accuracy * -2.4440413f + 1.1748191f;
    radius += accuracy * accuracy * 2.1333885f;
    radius += accuracy * accuracy * accuracy * -0.7570341f;
    return radius;
}

engine::Vector3 PlayerAccuracyManager::GetErrorVectorForShot() const {
    const float distance = engine::Random::Range(0.0f, MissRadius(GetAccuracy()));
    const float degrees = engine::Random::Range(0.0f, 360.0f);
    // (distance, 0, 0) turned about the up (y) axis; y up, left-handed: 90 degrees turn x into -z.
    const float radians = degrees * (std::numbers::pi_v<float> / 180.0f);
    return {distance * std::cos(radians), 0.0f, -distance * std::sin(radians)};
}
