#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Subscriptions.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

class RequirementBase_SO;

// One unlock requirement of the next court under its card: its text, its progress bar and a check
// mark that follows whether it is met.
class UnlockConditionUI : public engine::Component {
public:
    engine::Handle<engine::Text> reqText;
    engine::Handle<engine::GameObject> checkMark, checkMarkCompleted;
    engine::Handle<engine::Slider> slider;   // the requirement's progress
    engine::Handle<engine::Image> fillImage; // draws the slider's value
    engine::Color uncompletedFillColor{0.3f, 0.64f, 1, 1}, completedFillColor{0.36f, 0.83f, 0.42f, 1};

    // Binds the row to the requirement, as its one listener.
    void Init(RequirementBase_SO& requirement);
    void RequirementMet(bool met);
    void SetSlider();
    RequirementBase_SO* requirement() const { return requirement_; }

private:
    RequirementBase_SO* requirement_ = nullptr;
    bool followsLanguage_ = false; // subscribed once, whatever the row is bound to later
    engine::Subscriptions language_;
};
