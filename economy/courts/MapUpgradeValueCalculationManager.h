#pragma once

#include "core/data/GameEnums.h"
#include "economy/courts/MapFinalUpgradesCalculator.h"
#include "engine/core/Component.h"
#include "engine/core/Subscriptions.h"

#include <vector>

class Map_SO;

// Court part values from their levels. They are for display: no formula of the
// economy reads them.
class MapUpgradeValueCalculationManager : public engine::Component {
public:
    // Init(courts) with the court catalogue.
    void Init();
    // Subscribes CalculateStatValue to EventManager::OnCalculateMapUpgradeValue (once), then computes
    // the FLOOR, SPECTATOR and HOOP values of every court. The court managers' own value requests
    // are raised at start-up before this manager subscribes (their requests are lost), so without this the
    // values would keep their authored contents until each part's first upgrade.
    void Init(const std::vector<Map_SO*>& courts);
    void OnDisable() override;

    // The part's current value = (base + (S x 0.1 + L x 10)) x 0.1 (the bracket in single
    // precision, stored as a float), then all final values (MapFinalUpgradesCalculator). A kind
    // outside the three parts or no court does nothing.
    void CalculateStatValue(Map_SO* court, MapUpgradeType kind);

private:
    MapFinalUpgradesCalculator mapFinalUpgradesCalculator;
    engine::Subscriptions subscriptions_;
};
