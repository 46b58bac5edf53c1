#include "ui/shell/AssignedToXPopup.h"

#include "core/data/Card_Player_SO.h"
#include "core/data/Map_SO.h"
#include "core/data/Slot_SO.h"
#include "core/events/EventManager.h"
#include "core/events/UIEventManager.h"
#include "economy/players/PlayerCardExtensions.h"
#include "engine/ui/Text.h"

#include <string>

void AssignedToXPopup_Base::OnOpenRequest(const SlotPlayerContainer& container) {
    AddPanelToQueue(QueueType::Original, container);
}

void AssignedToXPopup_Base::AddPanelToQueue(QueueType type, std::any obj) { AddToQueue(type, std::move(obj)); }

void AssignedToXPopup_Base::OpenPanel(std::any obj) {
    const auto* container = std::any_cast<SlotPlayerContainer>(&obj);
    slotPlayerContainer = container ? std::optional<SlotPlayerContainer>(*container) : std::nullopt;
    if (engine::Text* text = infoText.Get(); text && slotPlayerContainer && slotPlayerContainer->player)
        WriteInfo(*text, *slotPlayerContainer);
    Queue_Object_Popup_Base::OpenPanel(std::move(obj));
}

void AssignedToXPopup_Base::OnClickAssignButton() {
    if (!IsOpen) return;
    // Taken first: closing may let the next request of the lane open this popup again.
    const std::optional<SlotPlayerContainer> container = std::move(slotPlayerContainer);
    slotPlayerContainer.reset();
    if (container && container->slot && container->player)
        EventManager::AssignCharacterToSlot(container->slot->Id(), container->player->Id(), true, false, true);
    if (container && container->callback) container->callback();
    ClosePanel();
}

void AssignedToCourtPopup::Init() {
    requests_.Clear();
    requests_.Add(UIEventManager::OnOpenAssignedToCourtPopup, this, &AssignedToCourtPopup::OnOpenRequest);
}

void AssignedToCourtPopup::WriteInfo(engine::Text& text, const SlotPlayerContainer& container) const {
    const Map_SO* court = PlayerCardExtensions::GetMap(*container.player);
    text.SetTerm("ASSIGNED_TO_COURT_INFO");
    text.SetParameter("0", container.player->LocalizedName());
    text.SetParameter("1", court ? court->courtName : std::string());
}

void AssignedToSlotPopup::Init() {
    requests_.Clear();
    requests_.Add(UIEventManager::OnOpenAssignedToSlotPopup, this, &AssignedToSlotPopup::OnOpenRequest);
}

void AssignedToSlotPopup::WriteInfo(engine::Text& text, const SlotPlayerContainer& container) const {
    text.SetTerm("ASSIGNED_TO_SLOT_INFO");
    text.SetParameter("0", container.player->LocalizedName());
    const Slot_SO* slot = container.player->Slot();
    text.SetParameter("1", slot ? std::to_string(slot->Index() + 1) : std::string());
}
