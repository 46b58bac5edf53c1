#pragma once

#include "core/bootstrap/OfflineEarningsOffer.h"
#include "economy/offline/OfflineEarningsCalculator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Subscriptions.h"
#include "engine/platform/TimeSpan.h"
#include "engine/ui/Text.h"
#include "ui/shell/Queue_Object_Popup_Base.h"
#include "ui/shell/widgets/MissOutTextUI.h"
#include "ui/shell/buttons/RewardedButton.h"

#include <memory>
#include <string>

class ReferenceManager;

// The popup that offers the money earned while the game was away: queued once at the end of
// start-up and again on a return after a long absence. It shows the offline cash, the (capped)
// time away and the manager's part, and pays once, or twice after a watched rewarded ad.
class OfflineEarningsPanel : public Queue_Object_Popup_Base, public OfflineEarningsOffer {
public:
    engine::Handle<engine::Text> moneyText, offlineTimeText, managerInfoText, extraCashText;
    engine::Handle<engine::GameObject> extraCash; // the manager's extra cash, hidden at 0
    engine::Handle<MissOutTextUI> missOutTextUI;   // holds back the free claim while it counts
    engine::Handle<RewardedButton> doubleClaimButton; // pays twice after a watched ad
    engine::Color backgroundColor{0.08f, 0.1f, 0.18f, 1};

    double totalEarnings = 0;
    double totalXpEarnings = 0;
    engine::TimeSpan offlineTimeSpan; // capped

    // Keeps the registry, creates the calculator and reads the offline time.
    void Init(ReferenceManager& referenceManager);
    // Waits for the end of start-up (the loading panel's notice), once.
    void InitStart();

    void DealWithOfflineEarningsAfterSomeTimeSpentAWK() override;
    // Refused while a tutorial popup is visible. The absence is measured here, when it ends, so
    // time spent waiting in the queue (in which the courts earn live) is not paid again.
    void AddPanelToQueue(QueueType type, std::any obj) override;

    void OpenPanel(std::any obj) override;
    using Queue_Object_Popup_Base::OpenPanel;
    void ShowPanel() override;
    void HidePanel() override;
    void ClosePanel() override;
    void PlayPopUpSound() override {}
    const OfflineEarningsCalculator* Calculator() const { return offlineEarningsCalculator.get(); }

    // Pays the amounts once (twice as much after a watched ad) and closes. The absence counts as
    // paid up to now, and the cash, the XP and the new last play time are saved with one flush, so
    // the same absence is never paid twice, also not after a restart.
    void ClaimReward();
    void ClaimRewardWithRewarded();

    // "1 d 3 h", "2 h 5 m" or "50 m 0 s", with " - MAX" when the time away exceeded the cap.
    static std::string OfflineTimeText(engine::TimeSpan span, bool exceededMax);

private:
    void ReadOfflineTime();
    void OnLoadingPanelClosed();
    void WriteTexts();
    void Pay(double factor);

    ReferenceManager* referenceManager = nullptr;
    std::unique_ptr<OfflineEarningsCalculator> offlineEarningsCalculator;
    bool absenceMeasured = false; // since the last claim
    engine::Subscriptions startUp_;
};
