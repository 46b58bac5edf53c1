#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

void Component::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    if (!owner_) return;
    const bool shouldBeLive = isActiveAndEnabled();
    if (shouldBeLive && !live_)
        owner_->scene().ComponentBecameLive(*this);
    else if (!shouldBeLive && live_)
        owner_->scene().ComponentLeftLive(*this);
}

bool Component::isActiveAndEnabled() const { return enabled_ && owner_ && owner_->activeInHierarchy(); }

RoutineId Component::StartRoutine(Routine routine) {
    if (!isActiveAndEnabled()) return 0; // an inactive component cannot run routines
    return scene().routines().Start(std::move(routine), GetObjectId());
}

void Component::StopRoutine(RoutineId id) { scene().routines().Stop(id); }

void Component::StopAllRoutines() { scene().routines().StopAllOf(GetObjectId()); }

} // namespace engine
