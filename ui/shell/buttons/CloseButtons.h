/*
 * Declares one final class per closable screen, each overriding just the click handler. They
 * inherit the listener wiring from Button_Base through CloseButton_Base, whose own OnClick is
 * empty, so a class without an override would swallow the click silently.
 */
#pragma once

#include "ui/shell/buttons/Button_Base.h"

// The close buttons: a click asks one screen to close, and does nothing else.

// The place-a-player banner; the bars come back and the view may switch to the court again.
class CloseAssignToSlotPanel_Button final : public CloseButton_Base {
protected:
    void OnClick() override;
};

// BuyBoosterCooldownSkip_Button sends the same close request itself once it has handled a press.
class CloseBoosterCooldownSkipPanel_Button final : public CloseButton_Base {
protected:
    void OnClick() override;
};

class CloseBoosterDetailsPanel_Button final : public CloseButton_Base {
protected:
    void OnClick() override;
};

// The same request is sent by Booster_Button after a use, so closing the panel here is not the
// only way it goes away.
class CloseBoosterPanel_Button final : public CloseButton_Base {
protected:
    void OnClick() override;
};

class CloseChangeLanguagePopup_Button final : public CloseButton_Base {
protected:
    void OnClick() override;
};

class CloseComparePanel_Button final : public CloseButton_Base {
protected:
    void OnClick() override;
};

class CloseCourtLevelUpPanel_Button final : public CloseButton_Base {
protected:
    void OnClick() override;
};

// BuyCourt_Button also closes this panel, when the cash does not cover the price.
class CloseCourtsPanel_Button final : public CloseButton_Base {
protected:
    void OnClick() override;
};

class CloseCourtUpgradePanel_Button final : public CloseButton_Base {
protected:
    void OnClick() override;
};

// The popup's store button sends this close too, after asking for the store.
class CloseInsufficientFundsPopup_Button final : public CloseButton_Base {
protected:
    void OnClick() override;
};

// Also closed by the store button shown when no player is available.
class CloseInventory_Button final : public CloseButton_Base {
protected:
    void OnClick() override;
};

class CloseMileStonesPanel_Button final : public CloseButton_Base {
protected:
    void OnClick() override;
};

class CloseMissionPanel_Button final : public CloseButton_Base {
protected:
    void OnClick() override;
};

class CloseOverviewSlotPopUp_Button final : public CloseButton_Base {
protected:
    void OnClick() override;
};

class ClosePlayerDetailsPanel_Button final : public CloseButton_Base {
protected:
    void OnClick() override;
};

class CloseSettings_Button final : public CloseButton_Base {
protected:
    void OnClick() override;
};

class CloseStoreItemDetailPanel_Button final : public CloseButton_Base {
protected:
    void OnClick() override;
};

class CloseStorePanel_Button final : public CloseButton_Base {
protected:
    void OnClick() override;
};

class CloseUpgradePanel_Button final : public CloseButton_Base {
protected:
    void OnClick() override;
};

// The counterpart of QuitYes_Button: it drops the quit popup and leaves the game running.
class QuitNo_Button final : public CloseButton_Base {
protected:
    void OnClick() override;
};
