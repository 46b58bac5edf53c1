#pragma once

#include "core/data/GameEnums.h"
#include "engine/core/Component.h"
#include "engine/core/Subscriptions.h"

class Map_SO;

// Serves court part upgrade requests. The court upgrade button has checked the price
// and the maximum and spent the cash before it raises EventManager::UpgradeMap.
class MapUpgradeManager : public engine::Component {
public:
    // Subscribes Upgrade to EventManager::OnUpgradeMap (once, also when Init runs again).
    void Init();
    void OnDisable() override;

    // Ignores a kind outside FLOOR, SPECTATOR and HOOP, and no court. Otherwise raises, in this order,
    // CalculateMapUpgradeLevelUp, CalculateMapUpgradeValue and CalculateMapUpgradePrice with the
    // court and kind; then saves the court record with the currency record the purchase spent from,
    // with one flush (SaveMapData(false), SaveCurrencyData(true)), so that a
    // stop cannot keep the cash and the upgrade or lose both.
    void Upgrade(Map_SO* court, MapUpgradeType kind);

private:
    engine::Subscriptions subscriptions_;
};
