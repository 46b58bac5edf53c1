#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>

namespace engine {

// A streak of recent points behind a moving object, newest last, in world space. The desktop
// renderer draws it as a row of spheres that shrink towards the oldest point. A fixed buffer, so
// a moving object allocates nothing.
class TrailPoints : public Component {
public:
    static constexpr std::size_t MaxPoints = 32;
    struct Point {
        Vector3 position;
        double time = 0;
    };

    Color color{1, 0.85f, 0.3f, 1};
    float width = 0.16f; // diameter drawn at the newest point

    explicit TrailPoints(bool receivesUpdate = false) : Component(receivesUpdate) {}

    std::span<const Point> Points() const { return {points_.data(), count_}; }
    // Forgets every point.
    void Clear() { count_ = 0; }
    // Adds a point after the others; when full, the oldest makes room.
    void Add(Point point) {
        if (count_ == MaxPoints) {
            std::move(points_.begin() + 1, points_.end(), points_.begin());
            --count_;
        }
        points_[count_++] = point;
    }
    // Forgets the points added before `time`.
    void DropBefore(double time) {
        std::size_t dropped = 0;
        while (dropped < count_ && points_[dropped].time < time) ++dropped;
        if (dropped == 0) return;
        std::move(points_.begin() + dropped, points_.begin() + count_, points_.begin());
        count_ -= dropped;
    }

private:
    std::array<Point, MaxPoints> points_{};
    std::size_t count_ = 0;
};

} // namespace engine
