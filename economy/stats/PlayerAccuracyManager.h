#pragma once

#include "engine/core/Math.h"

class Card_Player_SO;

// The aim error of one shooting player on the shown court, from its boosted accuracy.
class PlayerAccuracyManager {
public:
    explicit PlayerAccuracyManager(Card_Player_SO& player) : player(&player) {}

    float targetAccuracy() const { return GetAccuracy(); }
    float GetAccuracy() const;

    // The largest miss distance at accuracy a (a cubic fit): about 1.175 at 0, about 0.107 at 1.
    static float MissRadius(float accuracy);
    // A random point on the horizontal disc around the aim point whose radius is itself drawn
    // in [0, MissRadius]; uses engine::Random.
    engine::Vector3 GetErrorVectorForShot() const;

private:
    Card_Player_SO* player;
};
