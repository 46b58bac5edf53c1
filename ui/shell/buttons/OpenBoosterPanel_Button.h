#pragma once

#include "ui/shell/buttons/Button_Base.h"
#include "engine/core/Subscriptions.h"

class Card_Booster_SO;

// Opens the boosters panel; its badge counts the booster cards the player owns.
class OpenBoosterPanel_Button final : public Button_Base {
public:
    // The first owned count of the run raises the badge once.
    void Init();
    void InitNotificationCount(int count);

    void OnEnable() override;
    void OnDisable() override;

protected:
    void OnClick() override;

private:
    void OnBoosterStarted(Card_Booster_SO* booster);
    void OnBoosterCardGained(Card_Booster_SO* booster);

    bool _isNotificationInited = false;
    engine::Subscriptions subscriptions_;
};
