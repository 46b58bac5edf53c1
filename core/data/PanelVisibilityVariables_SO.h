#pragma once

#include "core/data/ValueCells.h"

// Visibility flags of some panels: the screens write them; input
// and other panels hold back while a flag is set.
class PanelVisibilityVariables_SO {
public:
    BoolVariable isDoubleXpRewardedPanelVisible;
    BoolVariable isStorePanelVisible;
    BoolVariable isStoreItemDetailPanelVisible;
    BoolVariable isCardResourcePanelVisible; // not reset
    BoolVariable isInventoryPanelVisible;
    BoolVariable isTutorialPopUpVisible;
    BoolVariable isTutorialActive;
    BoolVariable isOfflineEarningsPopupVisible;

    BoolVariable& IsDoubleXpRewardedPanelVisible() { return isDoubleXpRewardedPanelVisible; }
    BoolVariable& IsStorePanelVisible() { return isStorePanelVisible; }
    BoolVariable& IsStoreItemDetailPanelVisible() { return isStoreItemDetailPanelVisible; }
    BoolVariable& IsCardResourcePanelVisible() { return isCardResourcePanelVisible; }
    BoolVariable& IsInventoryPanelVisible() { return isInventoryPanelVisible; }
    BoolVariable& IsTutorialPopUpVisible() { return isTutorialPopUpVisible; }
    BoolVariable& IsTutorialActive() { return isTutorialActive; }
    BoolVariable& IsOfflineEarningsPopupVisible() { return isOfflineEarningsPopupVisible; }
    const BoolVariable& IsDoubleXpRewardedPanelVisible() const { return isDoubleXpRewardedPanelVisible; }
    const BoolVariable& IsStorePanelVisible() const { return isStorePanelVisible; }
    const BoolVariable& IsStoreItemDetailPanelVisible() const { return isStoreItemDetailPanelVisible; }
    const BoolVariable& IsCardResourcePanelVisible() const { return isCardResourcePanelVisible; }
    const BoolVariable& IsInventoryPanelVisible() const { return isInventoryPanelVisible; }
    const BoolVariable& IsTutorialPopUpVisible() const { return isTutorialPopUpVisible; }
    const BoolVariable& IsTutorialActive() const { return isTutorialActive; }
    const BoolVariable& IsOfflineEarningsPopupVisible() const { return isOfflineEarningsPopupVisible; }

    // Missions are checked only while the missions button is enabled. Neither flag is reset.
    bool IsMissionsButtonEnabled() const { return isMissionsButtonEnabled_; }
    void SetIsMissionsButtonEnabled(bool value) { isMissionsButtonEnabled_ = value; }
    bool IsCardOpeningPanelVisible() const { return isCardOpeningPanelVisible_; }
    void SetIsCardOpeningPanelVisible(bool value) { isCardOpeningPanelVisible_ = value; }

    // The seven cells other than isCardResourcePanelVisible become false; the plain flags stay.
    void SetToDefaultValues() {
        isDoubleXpRewardedPanelVisible.SetValue(false);
        isStorePanelVisible.SetValue(false);
        isStoreItemDetailPanelVisible.SetValue(false);
        isInventoryPanelVisible.SetValue(false);
        isTutorialPopUpVisible.SetValue(false);
        isTutorialActive.SetValue(false);
        isOfflineEarningsPopupVisible.SetValue(false);
    }

private:
    bool isMissionsButtonEnabled_ = false;
    bool isCardOpeningPanelVisible_ = false;
};
