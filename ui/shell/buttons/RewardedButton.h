#pragma once

#include "core/data/GameEnums.h"
#include "engine/core/Handle.h"
#include "engine/core/Subscriptions.h"
#include "ui/shell/buttons/Button_Base.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Text;
} // namespace engine
class LayoutHelperManager;

// Switches a rewarded button's caption once no-ads is owned: the video hint gives way to a plain
// caption.
struct RewardedButtonTextSetter {
    engine::Handle<engine::Text> localizeText; // optional; its "0" parameter names the reward
    std::string noAdsLocalizeKey = "NO_ADS_ON_BUTTON_DESC";

    void SetVideoOrNoAdsIcon(bool isNoAdsBought);
};

// A button that grants something in exchange for a watched rewarded video. Its owner gives it the
// grant, the ad placement and optionally what to do when the ad was not watched. With no-ads owned
// a press grants at once; otherwise it asks the ads layer for a video, which grants when the video
// was watched. It can be pressed only while a video is ready, or always with no-ads.
class RewardedButton : public Button_Base {
public:
    RewardedButtonTextSetter* rewardedButtonTextSetter = &ownTextSetter;
    RewardedButtonTextSetter ownTextSetter;
    std::vector<engine::Handle<engine::GameObject>> elementsForHidingOnNoAdsBought; // the video icon
    engine::Handle<LayoutHelperManager> layoutHelperManager;                      // refreshed after hiding
    bool DontHideElements = false;

    void Init(std::function<void()> giveRewardAction, RewardedType rewardedType,
              std::function<void()> methodToExecuteRewardedIsNotWatched = {});
    void ChangeRewardedType(RewardedType type) { rewardedType = type; }
    RewardedType Type() const { return rewardedType; }
    bool IsInit() const { return isInit; }

    static bool IsNoAdsBought();
    static bool IsRewardedReady();

    void InitOnEnable() override;
    void InitOnDisable() override;
    // Interactable only when value is true and a video is ready or ads are off.
    void SetInteractable(bool value) override;

    virtual void GiveRewardAction();
    virtual void OnRewardedDismiss();

protected:
    void OnClick() override;

private:
    void OnNoAdsBought(bool value);
    void HideElementsOnNoAds();

    std::function<void()> giveRewardAction;
    std::function<void()> noRewardAction;
    RewardedType rewardedType = RewardedType::Money_Booster;
    bool isInit = false;
    engine::Subscriptions noAds_; // from the first Init for the rest of the run
    engine::Subscriptions ready_; // between InitOnEnable and InitOnDisable
};
