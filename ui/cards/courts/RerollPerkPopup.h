#pragma once

#include "core/events/HubArguments.h"
#include "engine/core/Handle.h"
#include "engine/core/Subscriptions.h"
#include "engine/ui/Button.h"
#include "ui/shell/Queue_Object_Popup_Base.h"

#include <any>

class CourtPerkUI;

// Offers one court perk to be exchanged for another drawn at random, for a watched ad. It shows
// the perk in its row and closes once the reroll is asked for.
class RerollPerkPopup : public Queue_Object_Popup_Base {
public:
    engine::Handle<CourtPerkUI> courtPerkUI;
    engine::Handle<engine::Button> closeButton;

    void Init();
    void OnDisable() override { subscriptions_.Clear(); }
    using Queue_Object_Popup_Base::OpenPanel;
    void OpenPanel(std::any obj) override;
    void ClosePanel() override;
    void OnAndroidBackButtonClicked() override { ClosePanel(); }
    void AddPanelToQueue(QueueType type, std::any obj) override { AddToQueue(type, std::move(obj)); }

    const RerollPerkPopupData& data() const { return data_; }

private:
    RerollPerkPopupData data_;
    engine::Subscriptions subscriptions_;
};
