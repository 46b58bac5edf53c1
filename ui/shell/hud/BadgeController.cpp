/*
 * Turns the player's fame into the progress text of one tier; the Fame_SO overload packs its
 * values into FameData for the other, which does the work.
 */
#include "ui/shell/hud/BadgeController.h"

#include "core/data/Fame_SO.h"
#include "core/data/GameContstansHolder_SO.h"
#include "engine/core/WorldText.h"
#include "engine/ui/Text.h"

#include <string>

void BadgeController::Init(const Fame_SO& fame) {
    Init(FameData{fame.fameLevel, fame.subLevel, fame.maxSubLevel(), fame.fameName()});
}

void BadgeController::Init(const FameData& fame) {
    const auto& tiers = GameContstansHolder_SO::Instance().FameLevels();
    if (badgeFameIndex < 0 || badgeFameIndex >= static_cast<int>(tiers.size())) return;
    const int size = tiers[static_cast<std::size_t>(badgeFameIndex)].subLevel;
    int progress = 0;
    // Fame levels count from 1, the index from 0: at level 3, index 2 shows the sub-level, indexes
    // 0 and 1 read full, index 3 reads 0.
    if (fame.fameLevel == badgeFameIndex + 1)
        progress = fame.subLevel;
    else if (badgeFameIndex < fame.fameLevel - 1)
        progress = size;
    const std::string shown = std::to_string(progress) + "/" + std::to_string(size);
    if (engine::Text* text = levelText.Get()) text->SetText(shown);
    if (engine::WorldText* text = levelText_3d.Get()) text->text = shown;
}
