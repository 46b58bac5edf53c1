/*
 * Declares the rate-us popup, whose three steps share one set of widgets and differ only in the
 * texts and stars taken from a table.
 */
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Subscriptions.h"
#include "engine/ui/RawImage.h"
#include "ui/shell/Queue_Object_Popup_Base.h"

#include <array>
#include <string>

namespace engine {
class GameObject;
class Text;
} // namespace engine
class ReferenceManager;

// Asks whether the player has a good time; yes leads to the rating, no to the feedback page.
class RateUsPanel : public Queue_Object_Popup_Base {
public:
    struct RateUsPanelConfig {
        std::string noButtonText, yesButtonText, infoText; // translation keys
        bool isStarsEnabled = false;
    };
    // The values are indices into configs, so a change of order here needs the same change there.
    enum Step { Question = 0, Rate = 1, Feedback = 2 };

    // One entry per Step, in its order: entry 1 belongs to Rate and is the one that shows the
    // stars.
    std::array<RateUsPanelConfig, 3> configs{{
        {"RATE_US_NO", "RATE_US_YES", "RATE_US_QUESTION", false},
        {"MAYBE_LATER", "RATE_US_RATE", "RATE_US_RATE_INFO", true},
        {"NO_THANKS", "RATE_US_FEEDBACK", "RATE_US_FEEDBACK_INFO", false},
    }};
    int CurrentSettingsIndex = Question;
    // Each handle is checked before use, so a part missing from the scene is skipped.
    engine::Handle<engine::Text> noButtonText, yesButtonText, infoText;
    engine::Handle<engine::GameObject> starPanel;
    engine::Handle<engine::RawImage> managerView; // the manager's 3D view

    void Init(ReferenceManager& referenceManager);
    void AddPanelToQueue(QueueType type, std::any obj) override;
    void OpenPanel() override;
    using Queue_Object_Popup_Base::OpenPanel;
    void ShowPanel() override;
    void HidePanel() override;
    // Leaves at once from any step, whereas "no" on the question still leads to the feedback step.
    void OnAndroidBackButtonClicked() override { ClosePanel(); }

    void SetValues(int index);
    void OnClickNo();
    void OnClickYes();

private:
    // Null until Init; a yes on the rating step then just closes the panel.
    ReferenceManager* referenceManager_ = nullptr;
    engine::Subscriptions requests_;
};
