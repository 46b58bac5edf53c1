/*
 * Times a booster prop's arrival and departure. The arrival runs as a routine of this component,
 * which OnDisable stops; the departure detaches its effect and leaves the cleanup to the scene's
 * routines.
 */
#include "court/scene/Booster_InCourt.h"

#include "engine/core/Routine.h"
#include "engine/core/Scene.h"

namespace {
// Owned by the effect itself, so it outlives the prop it left.
engine::Routine DestroyAfter(engine::Handle<engine::GameObject> target, float seconds) {
    co_await engine::Seconds{seconds};
    if (engine::GameObject* object = target.Get()) object->scene().Destroy(*object);
}
} // namespace

engine::Vector3 Booster_InCourt::GroundUnderRoot() const {
    // Without a live root bone the prop's own place counts. Height is dropped either way: a bone
    // at (2, 1.1, 3) gives (2, 0, 3).
    const engine::GameObject* root = rootBone.Get();
    const engine::Vector3 at = root ? root->WorldPosition() : gameObject().WorldPosition();
    return {at.x, 0, at.z};
}

void Booster_InCourt::ActiveSpawnParticle() {
    engine::GameObject* effect = spawnParticle.Get();
    // Without an effect ShowFigure isn't started either, so boosterRoot keeps its active state.
    if (!effect) return;
    effect->SetWorldPosition(GroundUnderRoot());
    effect->SetActive(true);
    StartRoutine(ShowFigure());
}

engine::Routine Booster_InCourt::ShowFigure() {
    co_await engine::Seconds{0.5f};
    if (engine::GameObject* figure = boosterRoot.Get()) figure->SetActive(true);
    co_await engine::Seconds{0.5f}; // the effect has played out
    if (engine::GameObject* effect = spawnParticle.Get()) effect->SetActive(false);
}

void Booster_InCourt::ActiveDespawnParticle(float despawnSeconds) {
    engine::GameObject* effect = despawnParticle.Get();
    if (!effect) return;
    const engine::Vector3 ground = GroundUnderRoot();
    // Unparented so that it doesn't go with the prop; the ground point is taken first.
    effect->SetParent(nullptr);
    effect->SetWorldPosition(ground);
    effect->SetActive(true);
    effect->scene().routines().Start(DestroyAfter(engine::Handle<engine::GameObject>(effect), despawnSeconds),
                                     effect->GetObjectId());
}

void Booster_InCourt::OnDisable() { StopAllRoutines(); }
