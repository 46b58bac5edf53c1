#pragma once

namespace engine {
class GameObject;
}
class OverviewCourtSwitchController;
class OverviewLowerNavigationPanel;
class OverviewSlotPopUpUI;
class OverviewSlotsUI;
class OverviewSlotUnlockInfoPanel;

// Builds the screen side of the overview: its bottom bar with the court's figures, the part rows
// with their hold-to-repeat upgrades, the way back to the court view and the court arrows; the
// slot popup, the locked-slot tooltip, and the holder of the slot markers.
namespace OverviewBuilder {

struct Parts {
    OverviewLowerNavigationPanel* bar = nullptr;
    OverviewCourtSwitchController* courtSwitch = nullptr;
    OverviewSlotsUI* slots = nullptr;
    OverviewSlotPopUpUI* slotPopup = nullptr;
    OverviewSlotUnlockInfoPanel* unlockTooltip = nullptr;
};

Parts Build(engine::GameObject& uiRoot);

} // namespace OverviewBuilder
