#pragma once

#include "core/events/HubArguments.h"
#include "engine/core/Handle.h"
#include "engine/core/Subscriptions.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/shell/Queue_Object_Popup_Base.h"

#include <any>
#include <memory>

class BoosterCardWithImageControllerForBoosterCooldownSkipPanel;
class BoosterTimer;
class BuyBoosterCooldownSkip_Button;
class Card_Booster_SO;
class CounterTimeTextSetter;
class RewardedButton;

// The popup that ends a booster's cooldown at once, for a watched rewarded ad or for gold. It
// closes by itself when the cooldown runs out while it is open.
class BoosterCooldownSkipPanel : public Queue_Object_Popup_Base {
public:
    engine::Handle<BoosterCardWithImageControllerForBoosterCooldownSkipPanel> boosterCardWithImageControllerForBoosterCooldownSkipPanel;
    engine::Handle<engine::Text> boosterNameText;
    engine::Handle<CounterTimeTextSetter> cooldownCountTextSetter;
    engine::Handle<BuyBoosterCooldownSkip_Button> buyButton;
    engine::Handle<RewardedButton> rewardedButton; // skips after a watched ad
    engine::Handle<engine::Button> closeButton;

    void OnEnable() override;
    void OnDisable() override;
    using Queue_Object_Popup_Base::OpenPanel;
    void OpenPanel(std::any obj) override;
    void ClosePanel() override;
    void OnAndroidBackButtonClicked() override { ClosePanel(); }
    void AddPanelToQueue(QueueType type, std::any obj) override { AddToQueue(type, std::move(obj)); }
    void Tick(float deltaTime);

    // The rewarded ad was watched to its end.
    void SkipCooldown();

    Card_Booster_SO* booster() const { return booster_; }

private:
    void Init(Card_Booster_SO* booster);

    Card_Booster_SO* booster_ = nullptr;
    std::shared_ptr<BoosterTimer> cooldownTimer;
    bool isTimerDone = false;
    engine::Subscriptions subscriptions_;
};
