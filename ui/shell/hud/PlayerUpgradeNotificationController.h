#pragma once

#include "core/data/GameEnums.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <array>

class Card_Player_SO;
class UpgradeNotification;

// Drives a slot button's arrow badge: every 3 s it counts how many of the steps of 5, 10 and 15
// sub-levels the cash would buy for one stat of the seated player, by the badge's estimate.
class PlayerUpgradeNotificationController : public engine::Component {
public:
    std::array<int, 3> _upgradeNotificationRequiredSubLevels{5, 10, 15};
    float _upgradeNotificationCheckFrequency = 3;
    engine::Handle<UpgradeNotification> upgradeNotification;

    // The seated player, or none for an empty, locked or unlockable slot.
    void SetPlayer(Card_Player_SO* player);
    void Tick(float deltaTime);

    // The badge's estimate of k sub-levels of a stat (not the charged price).
    static double Estimate(const Card_Player_SO& player, StatType stat, int k);
    // Steps counted, 0 to 3: each needs one upgradable stat whose estimate the cash covers.
    int StepsCovered(const Card_Player_SO& player, double cash) const;

private:
    void Check();

    float _upgradeNotificationCheckTime = 0;
    Card_Player_SO* _player = nullptr;
};
