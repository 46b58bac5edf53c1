/*
 * Each update drops expired points first, even when not emitting, so a stopped streak still runs
 * out; then it may add the current position.
 */
#include "court/ball/BallTrail.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void BallTrail::Update() {
    const double now = engine::Time::time();
    DropBefore(now - time);
    if (!emitting) return;
    const engine::Vector3 here = gameObject().WorldPosition();
    const auto points = Points();
    if (!points.empty() && engine::Vector3::Distance(points.back().position, here) < minVertexDistance) return;
    Add({here, now});
}
