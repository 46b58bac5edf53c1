#pragma once

#include "ui/shell/buttons/Button_Base.h"

class Card_Booster_SO;

// The booster row a use button sits on (the boosters panel's rows implement it).
class IBoosterRow {
public:
    virtual ~IBoosterRow() = default;
    // The row's booster has just been started.
    virtual void OnBoosterStarted() = 0;
};

// Uses its row's booster card and closes the boosters panel.
class Booster_Button final : public Button_Base {
public:
    void Init(IBoosterRow* boosterContainerPanel, Card_Booster_SO* booster);

protected:
    void OnClick() override;

private:
    IBoosterRow* boosterContainerPanel = nullptr;
    Card_Booster_SO* booster = nullptr;
};
