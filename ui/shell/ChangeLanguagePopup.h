#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Subscriptions.h"
#include "ui/shell/Queue_Object_Popup_Base.h"

#include <string>

namespace engine {
class Text;
}

// Confirms a change of language. Confirmed, every text on screen takes the new language at once and
// the choice is kept for the next start.
class ChangeLanguagePopup : public Queue_Object_Popup_Base {
public:
    static constexpr const char* SavedLanguageKey = "language";

    engine::Handle<engine::Text> languageText;
    std::string language;

    void Init();
    void AddPanelToQueue(QueueType type, std::any obj) override;
    void OpenPanel(std::any obj) override;
    using Queue_Object_Popup_Base::OpenPanel;
    void OnAndroidBackButtonClicked() override { ClosePanel(); }
    void PlayPopUpSound() override {}

    void OnClickChangeLanguageButton();
    // The row text key of a language code: the language's own name.
    static const char* NameKey(std::string_view code);
    // The language kept by the last confirmed change, made current and announced as a change;
    // nothing when none is kept or its table does not load.
    static void RestoreSavedLanguage();

private:
    engine::Subscriptions requests_;
};
