#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Subscriptions.h"
#include "ui/shell/Queue_Object_Popup_Base.h"

namespace engine {
class Button;
class Toggle;
} // namespace engine
class ReferenceManager;

// Asks for privacy consent where the law wants it. The game stands still behind it, and it cannot
// be left before the player has ticked the confirmation and pressed continue, which approves.
class ConsentPanel : public Queue_Object_Popup_Base {
public:
    static constexpr float kPausedTimeScale = 0.0001f;

    engine::Handle<engine::Toggle> confirmToggle;
    engine::Handle<engine::Button> continueButton;

    void Init(ReferenceManager& referenceManager);
    void AddPanelToQueue(QueueType type, std::any obj) override;
    void OpenPanel() override;
    using Queue_Object_Popup_Base::OpenPanel;
    void ClosePanel() override;

    void OnConfirmToggleValueChanged(bool value);
    void OnClickContinue();
    void OnClickPrivacyPolicy();
    void OnClickTermsOfUse();

private:
    ReferenceManager* referenceManager_ = nullptr;
    engine::Subscriptions requests_;
};

// Withdraws the consent given: the answer is recorded as refused and the next start asks again.
class WithdrawConsentPanel : public Queue_Object_Popup_Base {
public:
    engine::Handle<engine::Toggle> withdrawToggle;
    engine::Handle<engine::Button> withdrawButton;

    void Init(ReferenceManager& referenceManager);
    void AddPanelToQueue(QueueType type, std::any obj) override;
    void OpenPanel() override;
    using Queue_Object_Popup_Base::OpenPanel;
    void OnAndroidBackButtonClicked() override { ClosePanel(); }

    void OnWithdrawToggleValueChanged(bool value);
    void OnClickWithdraw();

private:
    ReferenceManager* referenceManager_ = nullptr;
    engine::Subscriptions requests_;
};
