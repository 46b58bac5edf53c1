#include "court/BallTrail.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

#include <algorithm>

void BallTrail::Update() {
    const double now = engine::Time::time();
    DropOlderThan(now);
    if (!emitting) return;
    const engine::Vector3 here = gameObject().WorldPosition();
    if (count_ > 0 && engine::Vector3::Distance(points_[count_ - 1].position, here) < minVertexDistance) return;
    if (count_ == MaxPoints) {
        std::move(points_.begin() + 1, points_.end(), points_.begin());
        --count_;
    }
    points_[count_++] = {here, now};
}

void BallTrail::DropOlderThan(double now) {
    std::size_t kept = 0;
    while (kept < count_ && now - points_[kept].time > time) ++kept;
    if (kept == 0) return;
    std::move(points_.begin() + kept, points_.begin() + count_, points_.begin());
    count_ -= kept;
}
