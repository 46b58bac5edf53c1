#pragma once

#include "engine/core/Seam.h"

namespace engine {
class GameObject;
}
class NoFameBadgeModel;

// A fame badge model made for a 3D view shows the player's progress through its tier as soon as it
// arrives. The display of that progress belongs to the UI, which installs itself here.
class FameBadgeModel : public engine::Seam<FameBadgeModel, NoFameBadgeModel> {
public:
    virtual ~FameBadgeModel() = default;
    virtual void Arrived(engine::GameObject& model) = 0;
};

class NoFameBadgeModel final : public FameBadgeModel {
public:
    void Arrived(engine::GameObject&) override {}
};
