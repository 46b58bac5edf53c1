#pragma once

#include "ui/shell/buttons/Button_Base.h"

// The reroll button of a court perk row, as the perk rows see it.
class IPerkRerollButton {
public:
    virtual ~IPerkRerollButton() = default;
    virtual void InitOnEnable() = 0;
    virtual void InitOnDisable() = 0;
    virtual void Init(int mapID, int perkId, int perkOrder) = 0;
    virtual void SetReRollButtonInactive() = 0;
};

// Opens the reroll popup of one court perk.
class ReRollCourtPerkOpenPopupButton final : public Button_Base, public IPerkRerollButton {
public:
    void InitOnEnable() override { Button_Base::InitOnEnable(); }
    void InitOnDisable() override { Button_Base::InitOnDisable(); }
    // Keeps the three and shows the button.
    void Init(int mapID, int perkId, int perkOrder) override;
    void SetReRollButtonInactive() override;

protected:
    void OnClick() override;

private:
    int mapID = 0, perkId = 0, perkOrder = 0;
};
