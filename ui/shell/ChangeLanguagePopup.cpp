#include "ui/shell/ChangeLanguagePopup.h"

#include "core/analytics/GameAnalytics.h"
#include "core/bootstrap/PlatformServices.h"
#include "core/events/EventManager.h"
#include "core/events/UIEventManager.h"
#include "core/save/SaveFlusher.h"
#include "core/text/VDebug.h"
#include "engine/store/PreferenceStore.h"
#include "engine/text/Localization.h"
#include "engine/ui/Text.h"

#include <stdexcept>

void ChangeLanguagePopup::Init() {
    requests_.Clear();
    requests_.Add(UIEventManager::OnOpenChangeLanguagePopup, this,
                  [this](std::string code) { AddPanelToQueue(QueueType::Popup, std::move(code)); });
    requests_.Add(UIEventManager::OnCloseChangeLanguagePopup, this, [this] {
        if (IsOpen) ClosePanel();
    });
}

void ChangeLanguagePopup::AddPanelToQueue(QueueType type, std::any obj) {
    if (isOnQueue) return;
    AddToQueue(type, std::move(obj));
}

void ChangeLanguagePopup::OpenPanel(std::any obj) {
    if (const auto* code = std::any_cast<std::string>(&obj)) language = *code;
    if (engine::Text* text = languageText.Get()) text->SetTerm(NameKey(language));
    Queue_Object_Popup_Base::OpenPanel(std::move(obj));
}

void ChangeLanguagePopup::OnClickChangeLanguageButton() {
    if (!IsOpen) return;
    engine::Localization& localization = engine::Localization::Default();
    try {
        localization.SetLanguage(language);
    } catch (const std::exception& error) {
        VDebug::LogError("ChangeLanguagePopup - the language stays: ", std::optional<std::string>(error.what()), true);
        ClosePanel();
        return;
    }
    if (const PlatformServices* services = PlatformServices::Installed(); services && services->store) {
        services->store->SetString(SavedLanguageKey, language);
        SaveFlusher::Flush(*services->store); // kept even if the game is killed next
    }
    EventManager::LanguageChanged(language);
    ClosePanel();
    GameAnalytics::Current().LogLanguageSettings(language);
}

const char* ChangeLanguagePopup::NameKey(std::string_view code) {
    if (code == "pt-BR") return "PORTUGUESE_BRASIL";
    if (code == "ru") return "RUSSIAN";
    return "ENGLISH";
}

void ChangeLanguagePopup::RestoreSavedLanguage() {
    const PlatformServices* services = PlatformServices::Installed();
    if (!services || !services->store || !services->store->HasKey(SavedLanguageKey)) return;
    const std::string code = services->store->GetString(SavedLanguageKey, "");
    engine::Localization& localization = engine::Localization::Default();
    if (code.empty() || code == localization.CurrentLanguage()) return;
    try {
        localization.SetLanguage(code);
    } catch (const std::exception& error) {
        VDebug::LogError("ChangeLanguagePopup - the kept language does not load: ", std::optional<std::string>(error.what()), true);
        return;
    }
    // Texts the game composed before the restore (the fame name in the top bar) follow it too.
    EventManager::LanguageChanged(code);
}
