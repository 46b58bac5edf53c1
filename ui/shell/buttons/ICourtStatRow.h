#pragma once

// The court upgrade panel's row of one court part, as its upgrade button drives it: the row is
// a screen above the shell, so the button knows it only by this.
class ICourtStatRow {
public:
    virtual void SetTexts() = 0;
    virtual void SetSlider() = 0;
    virtual void PlayParticle() = 0;

protected:
    ~ICourtStatRow() = default;
};
