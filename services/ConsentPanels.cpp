#include "services/ConsentPanels.h"

#include "core/bootstrap/ReferenceManager.h"
#include "core/events/UIEventManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "services/GDPRConsentManager.h"
#include "services/PageLinks.h"

void ConsentPanel::Init(ReferenceManager& referenceManager) {
    referenceManager_ = &referenceManager;
    requests_.Clear();
    requests_.Add(UIEventManager::OnOpenConsentPanel, this, [this] { AddPanelToQueue(QueueType::Popup, {}); });
}

void ConsentPanel::AddPanelToQueue(QueueType type, std::any obj) {
    if (isOnQueue) return;
    AddToQueue(type, std::move(obj));
}

void ConsentPanel::OpenPanel() {
    Queue_Object_Popup_Base::OpenPanel();
    if (engine::Toggle* toggle = confirmToggle.Get()) toggle->SetIsOnWithoutNotify(false);
    OnConfirmToggleValueChanged(false);
    engine::Time::SetTimeScale(kPausedTimeScale);
}

void ConsentPanel::ClosePanel() {
    Queue_Object_Popup_Base::ClosePanel();
    engine::Time::SetTimeScale(1);
}

void ConsentPanel::OnConfirmToggleValueChanged(bool value) {
    if (engine::Button* button = continueButton.Get()) button->interactable = value;
}

void ConsentPanel::OnClickContinue() {
    const engine::Toggle* toggle = confirmToggle.Get();
    if (!IsOpen || !toggle || !toggle->isOn()) return;
    if (referenceManager_) referenceManager_->GdprConsentManager().SetConsentApproved(true);
    ClosePanel();
}

void ConsentPanel::OnClickPrivacyPolicy() { PageLinks::Open(PageLinks::PrivacyPolicySetting); }

void ConsentPanel::OnClickTermsOfUse() { PageLinks::Open(PageLinks::TermsOfUseSetting); }

void WithdrawConsentPanel::Init(ReferenceManager& referenceManager) {
    referenceManager_ = &referenceManager;
    requests_.Clear();
    requests_.Add(UIEventManager::OnOpenWithdrawConsentPanel, this, [this] { AddPanelToQueue(QueueType::Popup, {}); });
}

void WithdrawConsentPanel::AddPanelToQueue(QueueType type, std::any obj) {
    if (isOnQueue) return;
    AddToQueue(type, std::move(obj));
}

void WithdrawConsentPanel::OpenPanel() {
    Queue_Object_Popup_Base::OpenPanel();
    if (engine::Toggle* toggle = withdrawToggle.Get()) toggle->SetIsOnWithoutNotify(false);
    OnWithdrawToggleValueChanged(false);
}

void WithdrawConsentPanel::OnWithdrawToggleValueChanged(bool value) {
    if (engine::Button* button = withdrawButton.Get()) button->interactable = value;
}

void WithdrawConsentPanel::OnClickWithdraw() {
    const engine::Toggle* toggle = withdrawToggle.Get();
    if (!IsOpen || !toggle || !toggle->isOn()) return;
    if (referenceManager_) referenceManager_->GdprConsentManager().WithdrawConsent();
    ClosePanel();
}
