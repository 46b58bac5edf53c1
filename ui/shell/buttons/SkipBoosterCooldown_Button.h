#pragma once

#include "ui/shell/buttons/Button_Base.h"

class Card_Booster_SO;

// Opens the cooldown-skip popup of the booster it was first given.
class SkipBoosterCooldown_Button final : public Button_Base {
public:
    // Only the first call keeps its booster.
    void Init(Card_Booster_SO* booster);
    bool IsInited() const { return isInited; }

protected:
    void OnClick() override;

private:
    Card_Booster_SO* booster = nullptr;
    bool isInited = false;
};
