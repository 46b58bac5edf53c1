/*
 * Runs the settings screen: it turns slider, toggle and tab events into saved values, engine
 * settings and analytics records, and keeps the controls in step with the saved state. Init
 * connects the events and finds the volume variables; InitStart comes after it and applies the
 * saved language, volumes and quality at start-up. Code that moves a control itself uses the
 * setters without notification, so only the player's own changes reach the handlers. Language rows
 * exist only while their page is open and are rebuilt on each visit.
 */
#include "services/SettingsPanel.h"

#include "core/analytics/GameAnalytics.h"
#include "core/bootstrap/ReferenceManager.h"
#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/events/EventManager.h"
#include "core/events/UIEventManager.h"
#include "core/save/SaveManager.h"
#include "core/text/VDebug.h"
#include "court/audio/AudioPlayer_SO.h"
#include "court/input/InputControlSwitch.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/QualitySettings.h"
#include "engine/core/Scene.h"
#include "engine/text/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "services/GameServicesManager.h"
#include "services/PageLinks.h"
#include "ui/shell/ChangeLanguagePopup.h"

#include <cmath>
#include <vector>

namespace {

// Does nothing when no audio player is connected or it has no mixer. The callers store the setting
// first, so the choice is kept even then.
void SetMixer(std::string_view parameter, float volume) {
    if (AudioPlayer_SO* player = AudioPlayer_SO::Connected())
        if (engine::AudioMixer* mixer = player->audioMixer()) mixer->SetParameter(parameter, SettingsPanel::VolumeDb(volume));
}

} // namespace

void SettingsSingleLanguage::Init(const std::string& code, std::function<void(SettingsSingleLanguage&, bool)> action) {
    LanguageCode = code;
    if (engine::Text* text = languageNameText.Get()) text->SetTerm(ChangeLanguagePopup::NameKey(code));
    if (engine::Toggle* t = toggle.Get()) {
        // Old listeners go first, so a second Init of the same row does not run the action twice
        // for one click.
        t->onValueChanged.RemoveAllListeners();
        t->onValueChanged.AddListener([this, action = std::move(action)](bool value) { action(*this, value); });
    }
}

void SettingsSingleLanguage::SetToggleWithoutNotify(bool on) {
    if (engine::Toggle* t = toggle.Get()) t->SetIsOnWithoutNotify(on);
}

// Refresh runs once here so that the caption is right before the page is first shown; isInit then
// lets OnEnableInit subscribe.
void GameServicesSettingsUI::Init(ReferenceManager& referenceManager) {
    gameServicesManager = &referenceManager.GameServicesManager();
    Refresh();
    isInit = true;
}

void GameServicesSettingsUI::Refresh() {
    // Before Init there is no manager, and that counts as not connected.
    const bool connected = gameServicesManager && gameServicesManager->IsSocialUserConnected();
    engine::Text* text = singInButtonText.Get();
    // The caption is written only when the state differs from the cached one. The cache starts
    // false and the builder writes SIGN_IN, so a first refresh while signed out changes nothing,
    // and one while signed in writes SIGN_OUT.
    if (text && connected && !cachedSocialPlayerConnectionState) text->SetTerm("SIGN_OUT");
    if (text && !connected && cachedSocialPlayerConnectionState) text->SetTerm("SIGN_IN");
    cachedSocialPlayerConnectionState = connected;
}

void GameServicesSettingsUI::OnEnableInit() {
    if (!isInit) return;
    // This runs again on each visit to the settings tab, without OnDisableInit in between.
    // Clearing first keeps a single subscription.
    connected_.Clear();
    // The event's own flag is ignored; Refresh asks the manager for the state instead.
    connected_.Add(EventManager::OnGameCenterConnectedSuccessfully, this, [this](bool) { Refresh(); });
    Refresh();
}

void GameServicesSettingsUI::OnSignInOutButtonClicked() {
    if (gameServicesManager) gameServicesManager->SignInOrOut();
}

float SettingsPanel::VolumeDb(float volume) { return engine::AudioMixer::VolumeSettingToDb(volume); }

// With three levels, 2.7 gives 2 - 1 = 1, 0 gives -1 and is raised to 0, and 9 gives 8 and is
// lowered to 2.
int SettingsPanel::QualityIndex(float sliderValue) {
    const int index = static_cast<int>(std::floor(sliderValue)) - 1;
    return std::clamp(index, 0, engine::QualitySettings::Count() - 1);
}

void SettingsPanel::Init(ReferenceManager& referenceManager) {
    // Drops the subscriptions of an earlier Init, so one request does not reach the panel twice.
    requests_.Clear();
    requests_.Add(UIEventManager::OnClickOpenSettingsPanel, this, &SettingsPanel::AddPanelToQueue);
    // The close request goes out to whoever listens, so it is ignored while this panel is not
    // open.
    requests_.Add(UIEventManager::OnClickCloseSettingsPanel, this, [this] {
        if (IsOpen) ClosePanel();
    });
    requests_.Add(EventManager::OnLanguageChanged, this, &SettingsPanel::OnLanguageChanged);
    auto& globals = GlobalVariablesHolder_SO::Instance();
    soundFXVolumeVariable = &globals.SoundFxVolumeVariable();
    musicVolumeVariable = &globals.MusicFxVolumeVariable();
    // Pairs each slider with its handler so one loop can connect them; a slider that was not built
    // is skipped.
    const std::pair<engine::Handle<engine::Slider>, void (SettingsPanel::*)(float)> sliders[] = {
        {MusicSlider, &SettingsPanel::OnMusicSliderValueChanged},
        {SoundEffectsSlider, &SettingsPanel::OnSoundEffectsSliderValueChanged},
        {QualitySlider, &SettingsPanel::OnQualitySliderValueChanged}};
    for (const auto& [handle, handler] : sliders)
        if (engine::Slider* slider = handle.Get()) {
            slider->onValueChanged.RemoveAllListeners();
            slider->onValueChanged.AddListener([this, handler](float v) { (this->*handler)(v); });
        }
    for (int i = 0; i < static_cast<int>(toggles.size()); ++i)
        if (engine::Toggle* toggle = toggles[static_cast<std::size_t>(i)].Get()) {
            toggle->onValueChanged.RemoveAllListeners();
            // The toggle reports its new state: switching on picks this control, and switching off
            // is undone. The index is copied, because the loop variable is gone by the time of the
            // click.
            toggle->onValueChanged.AddListener([this, i](bool on) {
                if (on) OnToggleButtonClick(i);
                else ToggleValueChanged(i);
            });
        }
    gameServicesSettingsUI.Init(referenceManager);
    if (engine::Text* text = versionText.Get()) {
        text->SetTerm("VERSION");
        text->SetParameter("0", std::string(engine::Application::version));
    }
}

// Must follow Init, which sets the volume variables read here.
void SettingsPanel::InitStart() {
    // The language chosen last time, before any screen shows a text.
    ChangeLanguagePopup::RestoreSavedLanguage();
    if (engine::Slider* slider = MusicSlider.Get()) slider->SetValueWithoutNotify(musicVolumeVariable->Value());
    // The slider was moved without notification, so the handler is called directly. The mixer thus
    // gets its level exactly once, even when there is no slider.
    OnMusicSliderValueChanged(musicVolumeVariable->Value());
    if (engine::Slider* slider = SoundEffectsSlider.Get()) slider->SetValueWithoutNotify(soundFXVolumeVariable->Value());
    OnSoundEffectsSliderValueChanged(soundFXVolumeVariable->Value());
    ApplySavedQuality();
}

// The saved level is the one drawn from the start, as the slider shows it; a level the engine has
// not got is kept within its levels.
void SettingsPanel::ApplySavedQuality() {
    IntVariable& saved = GlobalVariablesHolder_SO::Instance().QualityVariable();
    engine::QualitySettings::SetQualityLevel(saved.Value());
    // The level is read back from the engine, so the saved value matches the level in use. A saved
    // 9 with three levels becomes 2, and the slider, which counts from 1, stands at 3.
    saved.SetValue(engine::QualitySettings::Level());
    if (engine::Slider* slider = QualitySlider.Get()) slider->SetValueWithoutNotify(static_cast<float>(saved.Value() + 1));
    ShowQuality();
}

void SettingsPanel::AddPanelToQueue(QueueType type) {
    // A repeated open request while the panel is already waiting must not queue it a second time.
    if (isOnQueue) return;
    AddToQueue(type);
}

// The variable keeps the plain slider value, and only the mixer gets decibels, so what is saved
// does not depend on the volume curve.
void SettingsPanel::OnMusicSliderValueChanged(float value) {
    if (musicVolumeVariable) musicVolumeVariable->SetValue(value);
    SetMixer("MusicVolume", value);
}

void SettingsPanel::OnSoundEffectsSliderValueChanged(float value) {
    if (soundFXVolumeVariable) soundFXVolumeVariable->SetValue(value);
    SetMixer("SoundFXVolume", value);
}

void SettingsPanel::OnQualitySliderValueChanged(float value) {
    const int index = QualityIndex(value);
    engine::QualitySettings::SetQualityLevel(index);
    // Stored before ShowQuality, which reads the variable and not the slider.
    GlobalVariablesHolder_SO::Instance().QualityVariable().SetValue(index);
    ShowQuality();
    VDebug::Log("Settings - OnQualitySliderValueChanged " + std::to_string(index));
    GameAnalytics::Current().LogQualitySettings(index);
}

// The term is built from the zero-based level: a slider at 3 stores 2 and shows QUALITY_2.
void SettingsPanel::ShowQuality() {
    if (engine::Text* text = qualityValueText.Get())
        text->SetTerm("QUALITY_" + std::to_string(GlobalVariablesHolder_SO::Instance().QualityVariable().Value()));
}

void SettingsPanel::OpenPanel() {
    Queue_Object_Panel_Base::OpenPanel();
    // Closing does not reset this flag, so a screen closed on the languages page opens there
    // again. Going through the tab handlers also rebuilds the rows that closing destroyed.
    if (isLanguagesTabActive) {
        OnClickLanguagesButton(true);
    } else {
        OnClickSettingsButton(true);
    }
}

void SettingsPanel::ShowPanel() {
    Queue_Object_Panel_Base::ShowPanel();
    // The control may have been chosen elsewhere since the last visit, so both toggles are set
    // from the variable each time. Doing it without notification keeps a mere display from
    // applying and logging a choice.
    const bool swipe = GlobalVariablesHolder_SO::Instance().IsSwipeActive().Value();
    if (engine::Toggle* tap = toggles[0].Get()) tap->SetIsOnWithoutNotify(!swipe);
    if (engine::Toggle* swiper = toggles[1].Get()) swiper->SetIsOnWithoutNotify(swipe);
}

void SettingsPanel::ClosePanel() {
    Queue_Object_Panel_Base::ClosePanel();
    ClearLanguageLines();
    // The pages are hidden one by one because the next opening shows just the page it picks.
    for (auto* page : {settingsPage.Get(), languagesPage.Get(), othersPage.Get()})
        if (page) page->SetActive(false);
    gameServicesSettingsUI.OnDisableInit();
    // The volumes and the quality are kept however the screen closes.
    SaveManager::SaveGlobalGameData(true);
}

void SettingsPanel::OnClickSettingsButton(bool on) {
    // Only a tab being switched on counts; a call with false changes nothing. The other tab
    // handlers follow the same rule.
    if (!on) return;
    if (engine::GameObject* page = languagesPage.Get()) page->SetActive(false);
    if (engine::GameObject* page = othersPage.Get()) page->SetActive(false);
    if (engine::GameObject* page = settingsPage.Get()) page->SetActive(true);
    MarkTab(0);
    isLanguagesTabActive = false;
    // Leaving the languages page destroys its rows; coming back makes new ones with the current
    // language marked.
    ClearLanguageLines();
    if (engine::Slider* slider = QualitySlider.Get())
        slider->SetValueWithoutNotify(static_cast<float>(GlobalVariablesHolder_SO::Instance().QualityVariable().Value() + 1));
    ShowQuality();
    // The caption follows connection events from here until the panel closes, even while another
    // tab is shown.
    gameServicesSettingsUI.OnEnableInit();
}

void SettingsPanel::OnClickLanguagesButton(bool on) {
    if (!on) return;
    if (engine::GameObject* page = settingsPage.Get()) page->SetActive(false);
    if (engine::GameObject* page = othersPage.Get()) page->SetActive(false);
    if (engine::GameObject* page = languagesPage.Get()) page->SetActive(true);
    MarkTab(1);
    isLanguagesTabActive = true;
    // The rows are made after the page is switched on, and afresh on each visit, so the mark
    // matches the language in use.
    RebuildLanguageLines();
}

void SettingsPanel::OnClickOthersButton(bool on) {
    if (!on) return;
    if (engine::GameObject* page = settingsPage.Get()) page->SetActive(false);
    if (engine::GameObject* page = languagesPage.Get()) page->SetActive(false);
    if (engine::GameObject* page = othersPage.Get()) page->SetActive(true);
    MarkTab(2);
    isLanguagesTabActive = false; // reopens on the settings page
    ClearLanguageLines();
}

// The number is the position in tabFaces: 0 settings, 1 languages, 2 others. The builder fills the
// array in this order.
void SettingsPanel::MarkTab(int chosen) {
    for (int i = 0; i < static_cast<int>(tabFaces.size()); ++i)
        if (engine::Image* face = tabFaces[static_cast<std::size_t>(i)].Get())
            face->color = i == chosen ? chosenTabColor : otherTabColor;
}

void SettingsPanel::ClearLanguageLines() {
    // This points at one of the rows about to be destroyed, so it is cleared first. The map's
    // pointers are dead after the loop and are dropped at once.
    activeLanguageLine = nullptr;
    for (auto& [code, row] : languageLines) gameObject().scene().DestroyImmediate(row->gameObject());
    languageLines.clear();
}

void SettingsPanel::RebuildLanguageLines() {
    ClearLanguageLines();
    engine::GameObject* content = Content.Get();
    if (!content || !makeLanguageLine) return;
    const engine::Localization& localization = engine::Localization::Default();
    const std::vector<std::string> languages = localization.Languages();
    // With five languages offered, the first three get rows. When the current language is not
    // among them, no row is marked and activeLanguageLine stays null.
    const int rows = std::min(static_cast<int>(languages.size()), kMaxLanguageRows);
    for (int i = 0; i < rows; ++i) {
        const std::string& code = languages[static_cast<std::size_t>(i)];
        SettingsSingleLanguage& row = makeLanguageLine(*content, i);
        row.Init(code, [this](SettingsSingleLanguage& line, bool value) { OnLanguageLineToggle(line, value); });
        if (code == localization.CurrentLanguage()) {
            activeLanguageLine = &row;
            // Marks the row without notification; otherwise building the page would look like a
            // click on it.
            row.SetToggleWithoutNotify(true);
        }
        languageLines.emplace(code, &row);
    }
}

// By the time this runs the toggle has already flipped, so both branches put it back. The mark
// moves to another row only in OnLanguageChanged, after the change has really happened, so
// cancelling the popup needs no clean-up here.
void SettingsPanel::OnLanguageLineToggle(SettingsSingleLanguage& row, bool) {
    if (&row == activeLanguageLine) {
        row.SetToggleWithoutNotify(true); // the current language stays chosen
        return;
    }
    row.SetToggleWithoutNotify(false); // until the change is confirmed
    UIEventManager::OpenChangeLanguagePopup(row.LanguageCode);
}

// This also arrives while the languages page is closed. The map is empty then, so nothing is
// marked, and the next rebuild reads the current language itself.
void SettingsPanel::OnLanguageChanged(const std::string& language) {
    if (activeLanguageLine) activeLanguageLine->SetToggleWithoutNotify(false);
    activeLanguageLine = nullptr;
    if (const auto found = languageLines.find(language); found != languageLines.end()) {
        activeLanguageLine = found->second;
        activeLanguageLine->SetToggleWithoutNotify(true);
    }
}

// Makes the two toggles act as one choice. The other is switched off without notification, because
// its listener would call ToggleValueChanged and switch it straight back on.
void SettingsPanel::OnToggleButtonClick(int index) {
    if (engine::Toggle* toggle = toggles[static_cast<std::size_t>(index)].Get()) toggle->SetIsOnWithoutNotify(true);
    for (int i = 0; i < static_cast<int>(toggles.size()); ++i)
        if (engine::Toggle* other = toggles[static_cast<std::size_t>(i)].Get(); i != index && other)
            other->SetIsOnWithoutNotify(false);
    ApplyControl(index);
}

void SettingsPanel::ToggleValueChanged(int index) {
    // A chosen control cannot be switched off by itself: it stays on until the other is chosen.
    if (engine::Toggle* toggle = toggles[static_cast<std::size_t>(index)].Get()) toggle->SetIsOnWithoutNotify(true);
}

void SettingsPanel::ApplyControl(int index) {
    const bool swipe = index == 1;
    // The toggle's position is cast to the control type, so the order of the toggles and the
    // numbering of InputControlType must agree.
    InputControlSwitch::Choose(static_cast<InputControlType>(index));
    GameAnalytics::Current().LogControlSettings(false, swipe ? "swipe" : "tap");
    GameAnalytics::Current().SetUserPropertyTapperOrSwiper(swipe ? "swiper" : "tapper");
}

void SettingsPanel::OnClickSupportButton() {
    PageLinks::Open(PageLinks::SupportSetting);
    GameAnalytics::Current().LogOtherSettings("support");
}

void SettingsPanel::OnClickSignInButton() {
    gameServicesSettingsUI.OnSignInOutButtonClicked();
    GameAnalytics::Current().LogOtherSettings("google_play_sign");
}

void SettingsPanel::OnClickPrivacyPolicy() {
    PageLinks::Open(PageLinks::PrivacyPolicySetting);
    GameAnalytics::Current().LogOtherSettings("privacy_policy");
}

void SettingsPanel::OnClickTermsOfUse() {
    PageLinks::Open(PageLinks::TermsOfUseSetting);
    GameAnalytics::Current().LogOtherSettings("terms_of_use");
}

// Only opens the withdrawal panel; consent itself is not changed here.
void SettingsPanel::OnWithdrawClick() {
    UIEventManager::OpenWithdrawConsentPanel();
    GameAnalytics::Current().LogOtherSettings("withdraw");
}
