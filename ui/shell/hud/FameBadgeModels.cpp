/*
 * Links authored badge models to the player's fame: the registered builder gives a model its
 * BadgeController and 3D text, and Arrived later fills them in. A model without that controller is
 * left as it is.
 */
#include "ui/shell/hud/FameBadgeModels.h"

#include "core/data/GlobalVariablesHolder_SO.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/WorldText.h"
#include "ui/shell/hud/BadgeController.h"

void FameBadgeModels::Arrived(engine::GameObject& model) {
    if (BadgeController* badge = model.GetComponent<BadgeController>()) badge->Init(GlobalVariablesHolder_SO::Instance().Fame());
}

void FameBadgeModels::RegisterComponents(engine::ComponentRegistry& registry) {
    registry.Register("BadgeController", [](engine::GameObject& object, const engine::DataReader& fields,
                                            const engine::BuildLinks& links) {
        auto& badge = object.AddComponent<BadgeController>();
        badge.badgeFameIndex = fields.IntOr("badgeFameIndex", badge.badgeFameIndex, 0);
        // Without this field the handle stays empty, and BadgeController skips the 3D text.
        if (!fields.Has("levelText_3d")) return;
        // The text's object is built after this one's components, so the text is made here.
        engine::GameObject& on = links.Require(fields["levelText_3d"]);
        auto& text = on.AddComponent<engine::WorldText>();
        // The text's own height is the fallback, so leaving out the field changes nothing.
        text.height = fields.FloatOr("levelTextHeight", text.height);
        badge.levelText_3d = &text;
    });
}
