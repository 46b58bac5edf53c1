#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Subscriptions.h"
#include "ui/shell/Queue_Object_Popup_Base.h"

#include <string>

namespace engine {
class Button;
class Text;
} // namespace engine
class ReferenceManager;
class Slot_SO;

// The confirmation before a slot is bought: the slot's ordinal in the header, its price, and a buy
// button that pays the price once and unlocks the slot through the slots manager. Asked for by the
// slot buttons and the overview markers; queued on the popup lane with the slot as its payload.
class UnlockSlotPopUp : public Queue_Object_Popup_Base {
public:
    engine::Handle<engine::Button> BuyButton, closeButton;
    engine::Handle<engine::Text> priceText, headerText;

    // Subscribes the open request and binds the two buttons.
    void Init(ReferenceManager& referenceManager);
    void OnDisable() override;

    // One slot purchase at a time: a request while one is queued or shown is refused, so a second
    // entry cannot come up after the first has bought the slot.
    void AddPanelToQueue(QueueType type, std::any obj) override;
    void OpenPanel(std::any obj) override;
    using Queue_Object_Popup_Base::OpenPanel;
    void OnAndroidBackButtonClicked() override { OnClickClose(); }

    // Spends the price and unlocks the slot when it is still for sale and the cash suffices,
    // otherwise asks for the insufficient-funds popup; closes either way.
    void OnClickBuy();
    // Cancelled: says so and closes.
    void OnClickClose();

    Slot_SO* shownSlot() const { return slot; }
    // "UNLOCK_PLAYER_SLOT"'s ordinal word: the key "ORDINAL" and the last digit of the position.
    static std::string OrdinalKey(int slotIndex);

private:
    void OnOpenRequest(Slot_SO* requested);
    void WriteTexts();

    Slot_SO* slot = nullptr;
    ReferenceManager* referenceManager = nullptr;
    engine::Subscriptions subscriptions_;
};
