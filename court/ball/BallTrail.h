#pragma once

#include "engine/core/TrailPoints.h"

// The streak behind a ball: the points its object passed during the last `time` seconds while
// emitting, newest last, drawn by the renderer.
class BallTrail : public engine::TrailPoints {
public:
    float time = 0.3f;             // seconds a point stays
    float minVertexDistance = 0.05f; // closer moves add no point
    bool emitting = false;

    BallTrail() : engine::TrailPoints(true) {}

    void Update() override;
};
