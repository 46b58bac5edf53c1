#include "ui/shell/hud/CourtPartRow.h"

#include "core/data/Map_SO.h"
#include "core/text/StringHelper.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenRunner.h"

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
    fill->SetFillAmount(sub && maxSub && maxSub->Value() > 0 ? static_cast<float>(sub->Value()) / maxSub->Value() : 0);
}

// A short bump of the level text: the stand-in for the upgrade particle.
void CourtPartRow::PlayParticle() {
    engine::Text* level = levelText.Get();
    if (!level) return;
    engine::Handle<engine::GameObject> node(&level->gameObject());
    node->localScale = {1, 1, 1};
    engine::tween::TweenRunner::Default()
        .To<engine::Vector3>([node] { return node ? node->localScale : engine::Vector3{1, 1, 1}; },
                             [node](engine::Vector3 scale) {
                                 if (node) node->localScale = scale;
                             },
                             engine::Vector3{1.2f, 1.2f, 1}, 0.08f)
        .SetLoops(2, engine::tween::LoopType::Yoyo)
        .SetLink(level->gameObject());
}
