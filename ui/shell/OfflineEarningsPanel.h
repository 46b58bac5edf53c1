#pragma once

#include "core/bootstrap/OfflineEarningsOffer.h"
#include "economy/offline/OfflineEarningsCalculator.h"
#include "engine/platform/TimeSpan.h"
#include "ui/shell/Queue_Object_Popup_Base.h"

#include <memory>

class ReferenceManager;

// The popup that offers the money earned while the game was away.
class OfflineEarningsPanel : public Queue_Object_Popup_Base, public OfflineEarningsOffer {
public:
    double totalEarnings = 0;
    double totalXpEarnings = 0;
    engine::TimeSpan offlineTimeSpan; // capped

    // Keeps the registry, creates the calculator and reads the offline time.
    void Init(ReferenceManager& referenceManager);

    void DealWithOfflineEarningsAfterSomeTimeSpentAWK() override;

    void AddPanelToQueue(QueueType type, std::any obj) override { AddToQueue(type, std::move(obj)); }

    // Opening computes the amounts of the absence now (time spent waiting in the queue counts).
    void OpenPanel() override;
    const OfflineEarningsCalculator* Calculator() const { return offlineEarningsCalculator.get(); }

    // Pays the amounts once (twice as much after a watched ad) and closes. The absence counts as
    // paid up to now, and the cash, the XP and the new last play time are saved with one flush, so
    // the same absence is never paid twice, also not after a restart.
    void ClaimReward();
    void ClaimRewardWithRewarded();

private:
    void ReadOfflineTime();
    void Pay(double factor);

    ReferenceManager* referenceManager = nullptr;
    std::unique_ptr<OfflineEarningsCalculator> offlineEarningsCalculator;
};
