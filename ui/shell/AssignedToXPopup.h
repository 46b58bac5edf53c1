#pragma once

#include "economy/slots/SlotPlayerContainer.h"
#include "engine/core/Handle.h"
#include "engine/core/Subscriptions.h"
#include "ui/shell/Queue_Object_Popup_Base.h"

#include <optional>

namespace engine {
class Text;
}

// Asks before moving a player who already plays elsewhere: on another court, or on another slot of
// this court. Assigning moves (and swaps) the player; the back key closes without moving anyone.
class AssignedToXPopup_Base : public Queue_Object_Popup_Base {
public:
    engine::Handle<engine::Text> infoText;

    void AddPanelToQueue(QueueType type, std::any obj) override;
    void OpenPanel(std::any obj) override;
    using Queue_Object_Popup_Base::OpenPanel;
    void OnAndroidBackButtonClicked() override { ClosePanel(); }
    void PlayPopUpSound() override {}

    void OnClickAssignButton();
    const std::optional<SlotPlayerContainer>& Container() const { return slotPlayerContainer; }

protected:
    // The question, naming the player and where they play now.
    virtual void WriteInfo(engine::Text& text, const SlotPlayerContainer& container) const = 0;
    void OnOpenRequest(const SlotPlayerContainer& container);

    std::optional<SlotPlayerContainer> slotPlayerContainer;
    engine::Subscriptions requests_;
};

class AssignedToCourtPopup final : public AssignedToXPopup_Base {
public:
    void Init();

protected:
    void WriteInfo(engine::Text& text, const SlotPlayerContainer& container) const override;
};

class AssignedToSlotPopup final : public AssignedToXPopup_Base {
public:
    void Init();

protected:
    void WriteInfo(engine::Text& text, const SlotPlayerContainer& container) const override;
};
