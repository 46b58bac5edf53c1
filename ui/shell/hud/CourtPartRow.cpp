/*
 * Copies one upgrade part's level and sub-level progress from the map to the row's text and bar,
 * and leaves them alone while the map is missing.
 */
#include "ui/shell/hud/CourtPartRow.h"

#include "core/data/Map_SO.h"
#include "core/text/StringHelper.h"
#include "engine/core/GameObject.h"
#include "ui/shell/hud/ScaleTween.h"

void CourtPartRow::SetTexts() {
    if (!map) return;
    if (engine::Text* level = levelText.Get())
        level->SetText(StringHelper::LevelText(map->upgradeLevels.GetTotalLevelByUpgradeType(part)));
}

void CourtPartRow::SetSlider() {
    engine::Image* fill = progressFill.Get();
    if (!map || !fill) return;
    const IntVariable* sub = map->upgradeLevels.GetSubLevelByUpgradeType(part);
    const IntVariable* maxSub = map->upgradeMaxLevels.GetSubLevelByUpgradeType(part);
    // Sub-level 2 of 5 fills 0.4; a missing value or a maximum of 0 gives an empty bar.
    fill->SetFillAmount(sub && maxSub && maxSub->Value() > 0 ? static_cast<float>(sub->Value()) / maxSub->Value() : 0);
}

// A short bump of the level text: the stand-in for the upgrade particle.
void CourtPartRow::PlayParticle() {
    engine::Text* level = levelText.Get();
    if (!level) return;
    // Starts from full size, so bumps in quick succession do not build on a half-grown text.
    level->gameObject().localScale = {1, 1, 1};
    ScaleTween(level->gameObject(), 1.2f, 0.08f).SetLoops(2, engine::tween::LoopType::Yoyo);
}
