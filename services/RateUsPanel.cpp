/*
 * Runs a short dialogue inside one queued popup by swapping its texts. The question leads to the
 * rating step on yes and to the feedback step on no; CurrentSettingsIndex holds the step, and both
 * click handlers read it to decide between moving on and closing.
 */
#include "services/RateUsPanel.h"

#include "core/bootstrap/ReferenceManager.h"
#include "core/events/EventManager.h"
#include "core/events/UIEventManager.h"
#include "court/scene/RenderTextureManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "services/InAppReviewManager.h"
#include "services/PageLinks.h"

void RateUsPanel::Init(ReferenceManager& referenceManager) {
    referenceManager_ = &referenceManager;
    if (engine::RawImage* view = managerView.Get()) view->texture = &referenceManager.RenderTextureManager().renderTextureCard;
    // Cleared first, so that a repeated Init does not leave two subscriptions.
    requests_.Clear();
    requests_.Add(UIEventManager::OnShowRateUsPopup, this, [this] { AddPanelToQueue(QueueType::Popup, {}); });
}

void RateUsPanel::AddPanelToQueue(QueueType type, std::any obj) {
    // A request made while the panel is already queued is dropped.
    if (isOnQueue) return;
    AddToQueue(type, std::move(obj));
}

void RateUsPanel::OpenPanel() {
    // The step survives a close, so each opening has to go back to the question.
    SetValues(Question);
    Queue_Object_Popup_Base::OpenPanel();
}

// The index picks an entry of configs directly and must be a Step value.
void RateUsPanel::SetValues(int index) {
    CurrentSettingsIndex = index;
    const RateUsPanelConfig& config = configs[static_cast<std::size_t>(index)];
    if (engine::Text* text = noButtonText.Get()) text->SetTerm(config.noButtonText);
    if (engine::Text* text = yesButtonText.Get()) text->SetTerm(config.yesButtonText);
    if (engine::Text* text = infoText.Get()) text->SetTerm(config.infoText);
    if (engine::GameObject* stars = starPanel.Get()) stars->SetActive(config.isStarsEnabled);
}

void RateUsPanel::OnClickNo() {
    if (!IsOpen) return;
    if (CurrentSettingsIndex == Question)
        SetValues(Feedback);
    else
        ClosePanel();
}

void RateUsPanel::OnClickYes() {
    if (!IsOpen) return;
    switch (CurrentSettingsIndex) {
    // Returns instead of breaking, so the panel stays open for the next step; the other cases do
    // their work and then close it.
    case Question: SetValues(Rate); return;
    case Rate:
        if (referenceManager_) referenceManager_->InAppReviewManager().ExecuteLaunchRequest();
        break;
    default: PageLinks::Open(PageLinks::SupportSetting); break;
    }
    ClosePanel();
}

void RateUsPanel::ShowPanel() {
    // The manager's view is rendered from here until HidePanel turns it off again.
    EventManager::EnableTheManagerRenderTexture(RenderTextureCameraState::HalfBody);
    Queue_Object_Popup_Base::ShowPanel();
}

void RateUsPanel::HidePanel() {
    EventManager::DisableTheManagerRenderTexture();
    Queue_Object_Popup_Base::HidePanel();
}
