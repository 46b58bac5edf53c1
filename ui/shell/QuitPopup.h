#pragma once

#include "engine/core/Subscriptions.h"
#include "ui/shell/Queue_Object_Popup_Base.h"

// Asks whether to leave the game: the back key raises it when no screen is open.
class QuitPopup : public Queue_Object_Popup_Base {
public:
    void Init();
    void AddPanelToQueue(QueueType type, std::any obj) override;
    void OnAndroidBackButtonClicked() override { ClosePanel(); }

private:
    engine::Subscriptions requests_;
};
