#pragma once

#include "core/data/GameEnums.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "ui/shell/buttons/ReRollCourtPerkOpenPopupButton.h"
#include "ui/shell/buttons/RewardedButton.h"

namespace engine {
class Image;
}
class Stock_SO;
struct DoubleXpRewardedPanelData;

// The double-XP campaign's rewarded button: it reports its press and its reward with the campaign's
// mode and its ad count (7 while the big reward cools down).
class DoubleXpPanelRewardedButton final : public RewardedButton {
public:
    DoubleXpRewardedPanelData* Data = nullptr; // the global campaign record
    int count = 0;

    void GiveRewardAction() override;

protected:
    void OnClick() override;

private:
    void CountAds();
};

// The dunk claim panel's caption: "try again" on the red area, "double rewards" elsewhere.
struct DunkRewardedButtonTextSetter : RewardedButtonTextSetter {
    engine::Handle<engine::Image> buttonImage;
    engine::Color redAreaColor{0.85f, 0.2f, 0.2f, 1};
    engine::Color defaultColor{0.2f, 0.65f, 0.3f, 1};
};

class DunkRewardedButton final : public RewardedButton {
public:
    DunkRewardedButtonTextSetter dunkrewardedButtonTextSetter;

    void Init(std::function<void()> giveRewardAction, RewardedType rewardedType, bool isRedArea);
};

// Rerolls one court perk for a watched ad; inactive until it knows a court and a perk.
class ReRollCourtPerkRewardedButton final : public RewardedButton, public IPerkRerollButton {
public:
    int mapId = -1;
    int perkId = -1;

    void InitOnEnable() override { RewardedButton::InitOnEnable(); }
    void InitOnDisable() override { RewardedButton::InitOnDisable(); }
    void Init(int mapId, int perkId, int perkOrder) override;
    void SetReRollButtonInactive() override;

private:
    void ReRollAction() const;
};

// A rewarded offer tied to a stock: pressable only while the stock lasts.
class WithStockRewardedButton final : public RewardedButton {
public:
    Stock_SO* stockSO = nullptr;

    void Init(std::function<void()> giveRewardAction, RewardedType rewardedType, Stock_SO* stock);
    void InitOnEnable() override;
    void InitOnDisable() override;
    // Without a stock nothing changes; otherwise the stock decides in place of value.
    void SetInteractable(bool value) override;

private:
    void OnStockHasChanged(Stock_SO* stock);
    engine::Subscriptions stock_;
};
