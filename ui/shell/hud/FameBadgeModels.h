#pragma once

#include "court/scene/FameBadgeModel.h"
#include "engine/core/Component.h"

namespace engine {
class ComponentRegistry;
}

// Gives every fame badge model that arrives for a 3D view the player's fame, through the model's
// BadgeController; installed for as long as it lives.
class FameBadgeModels final : public engine::Component, public FameBadgeModel {
public:
    void Arrived(engine::GameObject& model) override;

    // Lets authored badge models carry a BadgeController: "badgeFameIndex" and "levelText_3d", the
    // path of the object the 3D progress text is drawn on (the text is made there, with the
    // optional "levelTextHeight").
    static void RegisterComponents(engine::ComponentRegistry& registry);

private:
    FameBadgeModel::Installation installation_{this};
};
