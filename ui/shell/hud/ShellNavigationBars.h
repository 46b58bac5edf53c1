#pragma once

#include "court/camera/NavigationBars.h"
#include "engine/core/Component.h"

#include <array>

class Panel_Base;

// The shell's three navigation bar panels handed to the court camera's optimisation, in its order:
// the game view's lower bar, the overview's lower bar, the upper bar. Installed while enabled.
class ShellNavigationBars : public engine::Component, public NavigationBars {
public:
    explicit ShellNavigationBars(std::array<Panel_Base*, kCount> bars) : bars_(bars) {}

    bool IsOn(int bar) const override;
    void Open(int bar) override;
    void Close(int bar) override;

    void OnEnable() override { Install(this); }
    void OnDisable() override {
        if (Installed() == this) Install(nullptr);
    }

private:
    Panel_Base* At(int bar) const;

    std::array<Panel_Base*, kCount> bars_;
};
