#pragma once

#include "core/data/GameEnums.h"
#include "engine/core/Handle.h"
#include "engine/core/Subscriptions.h"
#include "ui/shell/Queue_Object_Popup_Base.h"

#include <string>

namespace engine {
class Text;
}
class OpenStorePanelForInsufficientFunds_Button;
class CloseInsufficientFundsPopup_Button;

// Says which currency a purchase lacked and offers the store's currency section, with the manager
// beside it.
class InsufficientFundsPopup : public Queue_Object_Popup_Base {
public:
    engine::Handle<engine::Text> headerText;
    engine::Handle<engine::Text> currencyIconText; // optional: the missing currency's icon
    engine::Handle<OpenStorePanelForInsufficientFunds_Button> openStorePanelForInsufficientFundsButton;
    engine::Handle<CloseInsufficientFundsPopup_Button> closeInsufficientFundsPopupButton;
    CurrencyType currencyType = CurrencyType::Cash;

    // The currency's name as the header names it: its translation in upper case.
    static std::string CurrencyName(CurrencyType currency);

    void Init();
    void OnDisable() override { subscriptions_.Clear(); }
    void AddPanelToQueue(QueueType type, std::any obj) override { AddToQueue(type, std::move(obj)); }
    void OpenPanel(std::any obj) override;
    void ShowPanel() override;
    void HidePanel() override;
    void OnAndroidBackButtonClicked() override;

private:
    void OnOpenInsufficientFundsPopup(CurrencyType currency);
    void WriteHeader();

    engine::Subscriptions subscriptions_;
};
