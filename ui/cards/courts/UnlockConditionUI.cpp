/*
 * Ties one row to one requirement: Init binds it and draws its current state, after which the
 * requirement's listener updates the marks and SetSlider redraws the bar on demand.
 */
#include "ui/cards/courts/UnlockConditionUI.h"

#include "core/events/EventManager.h"
#include "economy/requirements/RequirementBase_SO.h"

void UnlockConditionUI::Init(RequirementBase_SO& requirement) {
    requirement_ = &requirement;
    requirement.Listener([this](bool met) { RequirementMet(met); });
    gameObject().SetActive(true);
    if (engine::Text* text = reqText.Get()) text->SetText(requirement.LocalizedString());
    if (engine::Image* fill = fillImage.Get()) fill->color = uncompletedFillColor;
    SetSlider();
    requirement.CheckRequirement();
    // Applied directly, so the marks are right from the start and do not depend on the check
    // calling the listener.
    RequirementMet(requirement.IsRequirementMet());
    // The handler reads requirement_ when it runs, so a row bound to another requirement later
    // needs no new subscription.
    if (!followsLanguage_) {
        followsLanguage_ = true;
        language_.Add(EventManager::OnLanguageChanged, this, [this](const std::string&) {
            if (!requirement_) return;
            // The text has to be rebuilt in the new language before it is read.
            requirement_->SetLocalizedString();
            if (engine::Text* text = reqText.Get()) text->SetText(requirement_->LocalizedString());
        });
    }
}

// Exactly one of the two marks is on at a time, and the fill colour follows the same flag.
void UnlockConditionUI::RequirementMet(bool met) {
    if (engine::GameObject* done = checkMarkCompleted.Get()) done->SetActive(met);
    if (engine::GameObject* open = checkMark.Get()) open->SetActive(!met);
    if (engine::Image* fill = fillImage.Get()) fill->color = met ? completedFillColor : uncompletedFillColor;
}

void UnlockConditionUI::SetSlider() {
    engine::Slider* bar = slider.Get();
    if (!requirement_ || !bar) return;
    requirement_->SetSliderValue(*bar);
    // The fill is the value's share of the range: 5 on a bar from 0 to 20 gives 0.25. An empty
    // range gives 0 and avoids dividing by zero.
    const float range = bar->maxValue() - bar->minValue();
    if (engine::Image* fill = fillImage.Get()) fill->SetFillAmount(range > 0 ? (bar->value() - bar->minValue()) / range : 0);
}
