/*
 * Forwards queries and commands to the panels by bar index; At returns null for an index out of
 * range, so such a bar, like an empty entry, reads as off and ignores Open and Close.
 */
#include "ui/shell/hud/ShellNavigationBars.h"

#include "ui/shell/Panel_Base.h"

Panel_Base* ShellNavigationBars::At(int bar) const {
    return bar >= 0 && bar < kCount ? bars_[static_cast<std::size_t>(bar)] : nullptr;
}

bool ShellNavigationBars::IsOn(int bar) const {
    const Panel_Base* panel = At(bar);
    return panel && panel->IsShown;
}

void ShellNavigationBars::Open(int bar) {
    if (Panel_Base* panel = At(bar)) panel->OpenPanel();
}

void ShellNavigationBars::Close(int bar) {
    if (Panel_Base* panel = At(bar)) panel->ClosePanel();
}
