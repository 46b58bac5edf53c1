#pragma once

#include "engine/core/Seam.h"

class NoNavigationBars;

// The three navigation bars as the court camera's optimisation sees them, by index: the game
// view's lower bar, the overview's lower bar, the upper bar. Installed by the UI shell that owns
// them; until then there are no bars to hide.
class NavigationBars : public engine::Seam<NavigationBars, NoNavigationBars> {
public:
    static constexpr int kPlayerLower = 0, kOverviewLower = 1, kUpper = 2, kCount = 3;

    virtual ~NavigationBars() = default;
    virtual bool IsOn(int bar) const = 0;
    // Through the bar's panel, as the navigation itself opens and closes it.
    virtual void Open(int bar) = 0;
    virtual void Close(int bar) = 0;
};

class NoNavigationBars final : public NavigationBars {
public:
    bool IsOn(int) const override { return false; }
    void Open(int) override {}
    void Close(int) override {}
};
