/*
 * Takes a slot from an open request through the popup queue to a purchase or a cancel. The request
 * travels as a Slot_SO pointer; OpenPanel takes it out again and checks that the slot is still for
 * sale before anything is shown. The slot member is the popup's state: once it is null there is
 * nothing left to buy, and both buttons clear it before they close the popup.
 */
#include "ui/shell/UnlockSlotPopUp.h"

#include "core/data/CurrencyManager_SO.h"
#include "core/data/GameContstansHolder_SO.h"
#include "core/data/Slot_SO.h"
#include "core/events/EventManager.h"
#include "core/events/UIEventManager.h"
#include "core/text/CurrencyStringConverter.h"
#include "core/text/VDebug.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

void UnlockSlotPopUp::Init(ReferenceManager& refs) {
    referenceManager = &refs;
    subscriptions_.Clear();
    subscriptions_.Add(UIEventManager::OnOpenUnlockSlotPopUp, this, &UnlockSlotPopUp::OnOpenRequest);
    if (engine::Button* buy = BuyButton.Get()) buy->onClick.AddListener([this] { OnClickBuy(); });
    if (engine::Button* close = closeButton.Get()) close->onClick.AddListener([this] { OnClickClose(); });
}

void UnlockSlotPopUp::OnDisable() { subscriptions_.Clear(); }

void UnlockSlotPopUp::OnOpenRequest(Slot_SO* requested) {
    if (requested) AddPanelToQueue(QueueType::Original, requested);
}

void UnlockSlotPopUp::AddPanelToQueue(QueueType type, std::any obj) {
    if (isOnQueue) return;
    AddToQueue(type, std::move(obj));
}

void UnlockSlotPopUp::OpenPanel(std::any obj) {
    // This form of any_cast gives null for an empty or differently typed payload instead of
    // throwing; the payload must hold exactly a Slot_SO*.
    Slot_SO* const* payload = std::any_cast<Slot_SO*>(&obj);
    slot = payload ? *payload : nullptr;
    if (!slot) {
        VDebug::LogError("UnlockSlotPopUp opened without a slot");
        RemoveFromQueue(); // never shown: the lane goes on with the next popup
        return;
    }
    // Bought meanwhile (or never for sale): nothing to confirm.
    if (slot->GetLockStatus() != LockStatus::LOCKED_BUT_UNLOCKABLE) {
        slot = nullptr;
        RemoveFromQueue();
        return;
    }
    // The slot was read out of obj before this move, and WriteTexts relies on it being set.
    Queue_Object_Popup_Base::OpenPanel(std::move(obj));
    WriteTexts();
}

// Index 0 gives ORDINAL1, index 9 gives ORDINAL0.
std::string UnlockSlotPopUp::OrdinalKey(int slotIndex) { return "ORDINAL" + std::to_string((slotIndex + 1) % 10); }

void UnlockSlotPopUp::WriteTexts() {
    if (engine::Text* price = priceText.Get())
        price->SetText(std::string(GameContstansHolder_SO::CashIconString) + " " +
                       CurrencyStringConverter::ConvertCurrencyToString(slot->UnlockPrice()));
    if (engine::Text* header = headerText.Get()) {
        header->SetTerm("UNLOCK_PLAYER_SLOT");
        header->SetParameter("Ordinal", engine::Localization::Default().Translate(OrdinalKey(slot->Index())));
    }
}

void UnlockSlotPopUp::OnClickBuy() {
    if (!IsOpen || !slot) return;
    // Taken out of the member first, so a second click during the calls below stops at the check
    // above and cannot pay again.
    Slot_SO* target = slot;
    slot = nullptr;
    CurrencyManager_SO& currency = CurrencyManager_SO::Instance();
    const double price = target->UnlockPrice();
    // The price may equal the cash: at a price of 500, cash of 500 buys and 499 opens the funds
    // popup. A slot no longer for sale costs nothing and the popup just closes.
    if (target->GetLockStatus() == LockStatus::LOCKED_BUT_UNLOCKABLE && price <= currency.TotalCashAmount()) {
        // Spent first: the slots manager saves the court record and the cash in one flush.
        currency.SpendCash(price);
        EventManager::UnlockSlot(target);
        // The slot's own status, read again after the event, tells whether it was really unlocked.
        if (target->GetLockStatus() != LockStatus::UNLOCKED) {
            VDebug::LogError("slot " + std::to_string(target->Id()) + " was not unlocked; its price is given back");
            currency.AddCash(price);
        }
    } else if (target->GetLockStatus() == LockStatus::LOCKED_BUT_UNLOCKABLE) {
        UIEventManager::OpenInsufficientFundsPopup(CurrencyType::Cash);
    }
    ClosePanel();
}

void UnlockSlotPopUp::OnClickClose() {
    if (!IsOpen) return;
    slot = nullptr;
    UIEventManager::UnlockSlotPopUpCanceled();
    ClosePanel();
}
