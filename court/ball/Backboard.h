#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

// The backboard of a court's hoop; announces itself when enabled, since court upgrades can swap the model.
class Backboard : public engine::Component {
public:
    // Where a critical basket flashes, in the backboard's own space.
    engine::Vector3 criticalBackboardParticlePosition;

    void OnEnable() override;
    engine::Vector3 CriticalBackboardParticlePosition() const;
};
