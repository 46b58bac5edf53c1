#pragma once

#include "core/data/GameEnums.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/shell/buttons/ICourtStatRow.h"

class Map_SO;

// One part of the shown court on the overview bar: its name and level, its sub-level progress and
// the hold-to-repeat button that upgrades it.
class CourtPartRow final : public engine::Component, public ICourtStatRow {
public:
    MapUpgradeType part = MapUpgradeType::FLOOR;
    engine::Handle<engine::Text> levelText;
    engine::Handle<engine::Image> progressFill;
    Map_SO* map = nullptr;

    void SetTexts() override;
    void SetSlider() override;
    void PlayParticle() override;
};
