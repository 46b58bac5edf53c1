#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Subscriptions.h"
#include "engine/ui/Text.h"
#include "ui/shell/Panel_Base.h"

#include <vector>

class AsyncImageSpriteSetter;
class CourtPartRow;
class CourtUpgrade_Button;
class Map_SO;
class ReferenceManager;

// The bottom bar of the overview: the shown court's icon, name, profit and multiplier, the most
// profitable mark, and a row per court part with its level and its hold-to-repeat upgrade.
// Opened and closed directly, never through the panel queue.
class OverviewLowerNavigationPanel : public Panel_Base {
public:
    engine::Handle<AsyncImageSpriteSetter> courtImage;
    engine::Handle<engine::Text> courtNameText, profitText, multiplierText, profitableText;
    engine::Handle<engine::GameObject> profitableBackgroundImage;
    struct PartRow {
        CourtPartRow* row = nullptr;
        CourtUpgrade_Button* button = nullptr;
    };
    std::vector<PartRow> parts; // floor, spectators, hoop

    void Init(ReferenceManager& referenceManager);
    // Ticks the part buttons while the bar is shown.
    void Tick(float deltaTime);
    void OnDisable() override;

    Map_SO* map() const { return mapSO; }

private:
    void SetValues();
    void UpdateValues();

    ReferenceManager* referenceManager_ = nullptr;
    Map_SO* mapSO = nullptr;
    engine::Subscriptions subscriptions_;
};
