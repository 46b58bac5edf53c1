#pragma once

#include "core/data/GameEnums.h"
#include "core/data/ValueCells.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/shell/buttons/ICourtStatRow.h"

class CourtUpgradePanel;
class CourtUpgrade_Button;
class Map_SO;

// One part's row of the court upgrade panel: the part's level, its sub-level bar and the
// hold-to-repeat button that buys the next sub-level.
class CourtStatHolder final : public engine::Component, public ICourtStatRow {
public:
    MapUpgradeType mapUpgradeType = MapUpgradeType::FLOOR;
    engine::Handle<engine::Text> levelText;
    engine::Handle<engine::Image> subLevelSlider; // its fill shows the sub-level over the bar's range
    engine::Handle<CourtUpgrade_Button> upgradeButton;

    void Init(CourtUpgradePanel& panel, Map_SO& court);
    void SetTexts() override;
    void SetSlider() override;
    void PlayParticle() override;
    void Tick(float deltaTime);
    void InitOnDisable();

    Map_SO* map() const { return map_; }

private:
    CourtUpgradePanel* courtUpgradePanel = nullptr;
    Map_SO* map_ = nullptr;
    IntVariable *statLevel = nullptr, *statSubLevel = nullptr, *statMaxSubLevel = nullptr;
    engine::tween::TweenHandle sliderTween_;
};
