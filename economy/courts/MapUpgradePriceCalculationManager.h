#pragma once

#include "core/data/GameEnums.h"
#include "engine/core/Component.h"
#include "engine/core/Subscriptions.h"

#include <array>
#include <vector>

class Map_SO;
class ReferenceManager;

// Court upgrade prices and the court upgrade badge; the badge check
// runs from the main loop as CheckUpgradeNotification.
class MapUpgradePriceCalculationManager : public engine::Component {
public:
    // Init(courts) with the court catalogue.
    void Init(ReferenceManager& referenceManager);
    // Subscribes CalculatePrice to EventManager::OnCalculateMapUpgradePrice (once); then computes
    // the floor, hoop and spectator prices of every court.
    void Init(const std::vector<Map_SO*>& courts);
    void OnDisable() override;

    // The part's price cell = 1.1^T x 100 x (20^index + 1), T the part's total sub-level
    // (GetTotalCourtSubLevel of its level and sub-level), index the court's position. A kind
    // outside the three parts or no court does nothing.
    void CalculatePrice(Map_SO* court, MapUpgradeType kind);

    // Called every frame with the scaled frame time. Accumulates it; once 5 s have gathered the
    // accumulator goes back to 0 and the badge is estimated on the shown court (none: nothing):
    // for HOOP, SPECTATOR and FLOOR, each only while Available, the number of leading steps of
    // {5, 10, 15} sub-levels whose estimate the cash covers; the sum / 3, clamped to 0..3, goes to
    // UIEventManager::ShowUpgradeNotification(CourtUpgradeButton, badge). Allocates nothing.
    void CheckUpgradeNotification(float deltaTime);

    // The badge the cash total would light on court now (the estimate of CheckUpgradeNotification).
    static int UpgradeBadge(const Map_SO& court, double cash);

    static constexpr std::array<int, 3> UpgradeNotificationRequiredSubLevels = {5, 10, 15};
    static constexpr float UpgradeNotificationCheckFrequency = 5; // seconds

private:
    float _upgradeNotificationCheckTime = 0;
    engine::Subscriptions subscriptions_;
};
