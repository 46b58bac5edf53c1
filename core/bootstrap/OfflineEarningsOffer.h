#pragma once

// What a return after a long absence may offer: the offline-earnings popup of the UI answers it and
// the start-up hands it to the game's restart check.
class OfflineEarningsOffer {
public:
    // The least absence, in seconds, that offers offline earnings on return.
    static constexpr float TimeToShowOfflineEarningsPanelAfterXSeconds = 60;

    // Queues the popup in its configured lane unless it is already queued.
    virtual void DealWithOfflineEarningsAfterSomeTimeSpentAWK() = 0;

protected:
    ~OfflineEarningsOffer() = default;
};
