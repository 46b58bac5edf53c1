#pragma once

#include "core/data/GameEnums.h"

// The player upgrade panel's stat row, as its upgrade button drives it: the row is a screen above
// the shell, so the button knows it only by this.
class IPlayerStatRow {
public:
    // Upgrade rounds one press runs: 1 for X1, 10 for X10, 250 for XMAX.
    virtual int UpgradeCount() const = 0;
    virtual void ShowLevelUpEffect(StatType stat) = 0;
    virtual void PlayParticle(StatType stat) = 0;
    virtual void UpdateValues() = 0;
    virtual void SetTexts() = 0;
    virtual void SetSlider() = 0;

protected:
    ~IPlayerStatRow() = default;
};
