/*
 * Start looks up the trail and launches a routine that waits, then switches the trail on, if there
 * is one, and sets the scale.
 */
#include "court/ball/Ball_Glower.h"

#include "court/ball/BallTrail.h"
#include "engine/core/GameObject.h"

void Ball_Glower::Start() {
    trail = gameObject().GetComponent<BallTrail>();
    StartRoutine(Glow());
}

engine::Routine Ball_Glower::Glow() {
    co_await engine::Seconds{timer};
    if (BallTrail* t = trail.Get()) t->emitting = true;
    gameObject().localScale = scale;
}
