#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Subscriptions.h"
#include "ui/shell/Queue_Object_Popup_Base.h"

namespace engine {
class Text;
}
class Map_SO;

// Offers the next court during play once the cash allows it: first after 10 s of play, then at
// most every 240 s after it was last closed. The buy button unlocks the court and takes the player
// there.
class NewCourtAvailablePopup : public Queue_Object_Popup_Base {
public:
    static constexpr float TimerLimit = 240;
    static constexpr float FirstOfferTimer = 230;

    engine::Handle<engine::Text> courtNameText, courtPriceText;

    void Init();
    void Tick(float deltaTime);
    void AddPanelToQueue(QueueType type, std::any obj) override;
    void OpenPanel(std::any obj) override;
    using Queue_Object_Popup_Base::OpenPanel;
    void ClosePanel() override;
    void OnAndroidBackButtonClicked() override { ClosePanel(); }

    void BuyCourt();
    const Map_SO* Court() const { return court_; }
    bool IsTimerDone() const { return isTimerDone_; }

private:
    void OnNewCourtIsAvailable(Map_SO* map);
    static bool CashAllows(const Map_SO& court);

    bool isTimerDone_ = false;
    float timer_ = FirstOfferTimer;
    Map_SO* court_ = nullptr;
    engine::Subscriptions requests_;
};
