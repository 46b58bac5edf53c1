/*
 * Turns a currency shortfall event into a queued popup. The open event stores the currency,
 * prepares the store button and queues the popup with that currency; OpenPanel takes it from the
 * queue entry and writes the header. The manager's render texture is switched on in ShowPanel and
 * off in HidePanel, so the two calls must stay paired.
 */
#include "store/page/InsufficientFundsPopup.h"

#include "core/events/EventManager.h"
#include "core/events/UIEventManager.h"
#include "engine/text/Localization.h"
#include "engine/ui/Text.h"
#include "ui/shell/buttons/ActionButtons.h"
#include "ui/shell/buttons/CloseButtons.h"

#include <cctype>

std::string InsufficientFundsPopup::CurrencyName(CurrencyType currency) {
    // Any currency other than Gold is named as cash.
    std::string name = engine::Localization::Default().Translate(currency == CurrencyType::Gold ? "GOLD" : "CASH");
    // Only the ASCII letters change case: the bytes of a multi-byte letter are kept as they are.
    for (char& c : name)
        if (static_cast<unsigned char>(c) < 0x80) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name;
}

void InsufficientFundsPopup::Init() {
    // A repeated Init replaces the subscriptions instead of doubling them. OnDisable drops them,
    // and the popup reacts again only after another Init.
    subscriptions_.Clear();
    subscriptions_.Add(UIEventManager::OnOpenInsufficientFundsPopup, this, &InsufficientFundsPopup::OnOpenInsufficientFundsPopup);
    subscriptions_.Add(UIEventManager::OnCloseInsufficientFundsPopup, this, [this] {
        if (IsOpen) ClosePanel();
    });
}

void InsufficientFundsPopup::OnOpenInsufficientFundsPopup(CurrencyType currency) {
    currencyType = currency;
    // Done before the early return, so the button follows the latest currency even when nothing
    // new is queued.
    if (OpenStorePanelForInsufficientFunds_Button* button = openStorePanelForInsufficientFundsButton.Get()) button->Init(currency);
    // One popup at a time: a second shortfall while it waits or shows names the latest currency.
    if (IsOpen) WriteHeader();
    if (IsOpen || IsOnQueue()) return;
    AddPanelToQueue(QueueType::Popup, currency);
}

void InsufficientFundsPopup::OpenPanel(std::any obj) {
    // The pointer form of any_cast yields null for other content instead of throwing, and the
    // stored currency then stays. It must read obj before the move below empties it.
    if (const CurrencyType* currency = std::any_cast<CurrencyType>(&obj)) currencyType = *currency;
    WriteHeader();
    Queue_Object_Popup_Base::OpenPanel(std::move(obj));
}

void InsufficientFundsPopup::WriteHeader() {
    if (engine::Text* icon = currencyIconText.Get()) icon->SetText(currencyType == CurrencyType::Gold ? "<sprite=0>" : "<sprite=1>");
    engine::Text* header = headerText.Get();
    if (!header) return;
    header->SetTerm("INSUFFICIENT_FUNDS_HEADER");
    header->SetParameter("CurrencyType", CurrencyName(currencyType));
}

void InsufficientFundsPopup::ShowPanel() {
    EventManager::EnableTheManagerRenderTexture(RenderTextureCameraState::HalfBody);
    Queue_Object_Popup_Base::ShowPanel();
}

void InsufficientFundsPopup::HidePanel() {
    EventManager::DisableTheManagerRenderTexture();
    Queue_Object_Popup_Base::HidePanel();
}

// Raises the close event rather than closing directly, so its other subscribers hear of it too and
// the IsOpen check applies.
void InsufficientFundsPopup::OnAndroidBackButtonClicked() { UIEventManager::CloseInsufficientFundsPopup(); }
