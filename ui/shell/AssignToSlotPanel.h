#pragma once

#include "engine/core/Subscriptions.h"
#include "ui/shell/Queue_Object_Panel_Base.h"

class Card_Player_SO;

// The banner shown while the player places a card on the overview: it says to tap a slot and offers
// a way out. It shows only once the camera has reached the overview, so it never rides along the
// camera's flight.
class AssignToSlotPanel : public Queue_Object_Panel_Base {
public:
    void OnEnable() override;
    void OnDisable() override;
    void AddPanelToQueue(QueueType type) override;
    void ShowPanel() override;

private:
    void OnCameraSwitching();
    void OnCameraSwitched();
    void Close();

    bool isCameraSwitching = false;
    bool shouldShowPanel = false;
    engine::Subscriptions requests_;
};
