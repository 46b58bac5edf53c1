#pragma once

#include "core/data/ValueCells.h"
#include "engine/core/Math.h"
#include "engine/core/Handle.h"
#include "engine/core/Subscriptions.h"
#include "ui/shell/Queue_Object_Panel_Base.h"

#include <array>
#include <functional>
#include <map>
#include <string>

namespace engine {
class GameObject;
class Image;
class Slider;
class Text;
class Toggle;
} // namespace engine
class GameServicesManager;
class ReferenceManager;

// One row of the languages page: the language's own name and a toggle that is on for the current one.
class SettingsSingleLanguage : public engine::Component {
public:
    engine::Handle<engine::Text> languageNameText;
    engine::Handle<engine::Toggle> toggle;
    std::string LanguageCode;

    void Init(const std::string& code, std::function<void(SettingsSingleLanguage&, bool)> toggleAction);
    void SetToggleWithoutNotify(bool on);
};

// The sign-in block of the settings page: its caption follows the sign-in state, its button signs in
// or out.
class GameServicesSettingsUI {
public:
    engine::Handle<engine::Text> singInButtonText;

    void Init(ReferenceManager& referenceManager);
    void OnEnableInit();
    void OnDisableInit() { connected_.Clear(); }
    void OnSignInOutButtonClicked();
    void Refresh();

private:
    GameServicesManager* gameServicesManager = nullptr;
    bool cachedSocialPlayerConnectionState = false;
    bool isInit = false;
    engine::Subscriptions connected_;
};

// The settings screen: volumes, graphics quality, tap or swipe control and the sign-in on its first
// page; one row per offered language on the second; support, the legal pages and the consent
// withdrawal on the third. The volumes and the quality are saved with the global record, at the
// latest when the screen closes.
class SettingsPanel : public Queue_Object_Panel_Base {
public:
    static constexpr int kMaxLanguageRows = 3;

    engine::Handle<engine::GameObject> settingsPage, languagesPage, othersPage;
    // The faces of the settings, languages and others tabs: the chosen one in its own colour.
    std::array<engine::Handle<engine::Image>, 3> tabFaces;
    engine::Color chosenTabColor, otherTabColor;
    engine::Handle<engine::Slider> MusicSlider, SoundEffectsSlider, QualitySlider;
    std::array<engine::Handle<engine::Toggle>, 2> toggles; // tap, swipe
    engine::Handle<engine::GameObject> Content;            // the language rows
    engine::Handle<engine::Text> qualityValueText, versionText;
    GameServicesSettingsUI gameServicesSettingsUI;
    // Builds one empty language row under Content.
    std::function<SettingsSingleLanguage&(engine::GameObject& content, int index)> makeLanguageLine;

    void Init(ReferenceManager& referenceManager);
    void InitStart();
    void AddPanelToQueue(QueueType type) override;
    void OpenPanel() override;
    void ShowPanel() override;
    void ClosePanel() override;
    void OnAndroidBackButtonClicked() override { ClosePanel(); }

    void OnMusicSliderValueChanged(float value);
    void OnSoundEffectsSliderValueChanged(float value);
    void OnQualitySliderValueChanged(float value);
    void OnClickSettingsButton(bool on);
    void OnClickLanguagesButton(bool on);
    void OnClickOthersButton(bool on);
    void OnToggleButtonClick(int index);
    void ToggleValueChanged(int index);
    void OnClickSupportButton();
    void OnClickSignInButton();
    void OnClickPrivacyPolicy();
    void OnClickTermsOfUse();
    void OnWithdrawClick();

    const std::map<std::string, SettingsSingleLanguage*>& LanguageLines() const { return languageLines; }
    // The mixer level of a volume setting: silent below 0.01, else 60 x log10(v) dB.
    static float VolumeDb(float volume);
    // The quality level a slider value picks: its whole part less one, within the levels.
    static int QualityIndex(float sliderValue);

private:
    void RebuildLanguageLines();
    void ClearLanguageLines();
    void OnLanguageLineToggle(SettingsSingleLanguage& row, bool value);
    void OnLanguageChanged(const std::string& language);
    void ApplyControl(int index);
    void ShowQuality();
    void ApplySavedQuality();
    void MarkTab(int chosen);

    FloatVariable* musicVolumeVariable = nullptr;
    FloatVariable* soundFXVolumeVariable = nullptr;
    SettingsSingleLanguage* activeLanguageLine = nullptr;
    std::map<std::string, SettingsSingleLanguage*> languageLines;
    bool isLanguagesTabActive = false;
    engine::Subscriptions requests_;
};
