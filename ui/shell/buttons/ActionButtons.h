#pragma once

#include "ui/shell/buttons/Button_Base.h"
#include "core/data/GameEnums.h"

#include <functional>

// The open and action buttons whose click is one fixed request (some with an analytics report),
// with at most one authored or owner-set value.

class Dunk_Button final : public Button_Base {
protected:
    void OnClick() override;
};

class FreeStyle_Button final : public Button_Base {
protected:
    void OnClick() override;
};

// Shown on the booster panel when the player owns no booster.
class NoBoosterPanelGoToStore_Button final : public Button_Base {
protected:
    void OnClick() override;
};

class OpenCourtUpgradePanel_Button final : public Button_Base {
protected:
    void OnClick() override;
};

class OpenInventory_Button final : public Button_Base {
protected:
    void OnClick() override;
};

class OpenMileStones_Button final : public Button_Base {
protected:
    void OnClick() override;
};

// Missions count their progress only while this button is enabled.
class OpenMissionPanel_Button final : public Button_Base {
public:
    void OnEnable() override;
    void OnDisable() override;

protected:
    void OnClick() override;
};

class OpenSettings_Button final : public Button_Base {
protected:
    void OnClick() override;
};

// On the inventory when no player card can be seated.
class OpenStorePanelForNoAvailablePlayer_Button final : public Button_Base {
protected:
    void OnClick() override;
};

class OpenStorePanelWithCurrencyTab_Button final : public Button_Base {
protected:
    void OnClick() override;
};

class OpenStorePanel_Button final : public Button_Base {
protected:
    void OnClick() override;
};

class QuitYes_Button final : public Button_Base {
protected:
    void OnClick() override;
};

// Asks for the court at an authored position in the court order.
class ChangeMap_Button final : public Button_Base {
public:
    int courtIndex = 0;

protected:
    void OnClick() override;
};

// Runs the purchase its owner (a real-money buy button) set.
class BuyInAppProduct_Button final : public Button_Base {
public:
    void SetBuyButtonAction(std::function<void()> action) { buyButtonAction = std::move(action); }

protected:
    void OnClick() override;

private:
    std::function<void()> buyButtonAction;
};

// On the insufficient-funds popup: the store on the tab of the missing currency.
class OpenStorePanelForInsufficientFunds_Button final : public Button_Base {
public:
    void Init(CurrencyType currencyType) { _currencyType = currencyType; }

protected:
    void OnClick() override;

private:
    CurrencyType _currencyType = CurrencyType::Cash;
};
