#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <array>
#include <cstddef>
#include <span>

// The streak behind a ball: the points its object passed during the last `time` seconds while
// emitting, newest last, for the renderer to draw. A fixed buffer, so a flying ball allocates nothing.
class BallTrail : public engine::Component {
public:
    static constexpr std::size_t MaxPoints = 32;
    struct Point {
        engine::Vector3 position;
        double time = 0;
    };

    float time = 0.3f;             // seconds a point stays
    float minVertexDistance = 0.05f; // closer moves add no point
    bool emitting = false;

    BallTrail() : engine::Component(true) {}

    void Update() override;
    // Forgets every point (a pooled ball must not streak from where it was last used).
    void Clear() { count_ = 0; }
    std::span<const Point> Points() const { return {points_.data(), count_}; }

private:
    void DropOlderThan(double now);

    std::array<Point, MaxPoints> points_{};
    std::size_t count_ = 0;
};
