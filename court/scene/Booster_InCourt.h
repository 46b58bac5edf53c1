#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

// A booster prop's show: its spawn effect on the ground under the figure, the figure itself half a
// second later, and its despawn effect left behind when it goes.
class Booster_InCourt : public engine::Component {
public:
    engine::Handle<engine::GameObject> spawnParticle, despawnParticle, rootBone, boosterRoot;

    void ActiveSpawnParticle();
    void ActiveDespawnParticle(float despawnSeconds);
    void OnDisable() override;

private:
    engine::Routine ShowFigure();
    engine::Vector3 GroundUnderRoot() const;
};
