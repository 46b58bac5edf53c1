// The settings screen in the real game: volumes reach the mixer in decibels and survive a restart,
// the quality slider picks a level within the engine's, the control choice saves at once but lasts
// the run, and the language rows ask before they switch.
#include "tests/host/HeadlessGame.h"

#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/events/UIEventManager.h"
#include "court/audio/AudioPlayer_SO.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/QualitySettings.h"
#include "engine/core/Scene.h"
#include "engine/core/Subscriptions.h"
#include "engine/store/MemoryPreferenceStore.h"
#include "engine/text/Localization.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "core/save/SaveManager.h"
#include "services/SettingsPanel.h"
#include "tests/support/TempDir.h"
#include "ui/shell/ChangeLanguagePopup.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

// The store is declared before the game, so it outlives it, and each game built by Start() reads
// what the one before it saved. That is how these tests model a restart within one process.
struct SettingsPanelTest : ::testing::Test {
    engine::MemoryPreferenceStore store;
    std::unique_ptr<HeadlessGame> game;

    void SetUp() override { Start(); }
    void TearDown() override {
        // The game goes first, then the shared localization is put back, since it would otherwise
        // carry over into later tests. The directory is restored before the language, because one
        // test leaves it pointing at a temporary directory that is already gone by now.
        game.reset();
        engine::Localization::Default().SetTableDirectory(ShippedContent::AssetsRoot() / "localization");
        engine::Localization::Default().SetLanguage("en");
    }
    // On the first call there is no game to quit. On later calls the running game quits, which
    // saves its records, before a new one starts on the same store.
    void Start() {
        if (game) game->host->Quit();
        // Destroys the old game before the new one is built; the assignment alone would construct
        // the new game while the old one was still alive.
        game.reset();
        game = std::make_unique<HeadlessGame>(store);
        game->StartUp();
        for (int i = 0; i < 30; ++i) game->Frame();
    }
    // The reference points into the current game's scene. Start() destroys that scene, so look the
    // component up again after a restart.
    template <typename T>
    T& Find(const std::string& path) {
        engine::GameObject* node = game->host->scene().Find(path);
        EXPECT_NE(node, nullptr) << path;
        return *node->GetComponent<T>();
    }
    SettingsPanel& Panel() { return Find<SettingsPanel>("UI/SettingsPanel"); }
    ChangeLanguagePopup& Confirmation() { return Find<ChangeLanguagePopup>("UI/ChangeLanguagePopup"); }
    void Open() {
        UIEventManager::OpenSettingsPanel(QueueType::Main);
        ASSERT_TRUE(Panel().IsOpen);
    }
    static engine::AudioMixer& Mixer() { return *AudioPlayer_SO::Connected()->audioMixer(); }
};

TEST(SettingsPanelRules, VolumesAreDecibelsOnASteepCurveAndQualityStaysWithinTheLevels) {
    EXPECT_FLOAT_EQ(SettingsPanel::VolumeDb(0.005f), -80);
    EXPECT_FLOAT_EQ(SettingsPanel::VolumeDb(1), 0);
    // The expected values fit 60 * log10(slider): 0.5 gives 60 * -0.301 = -18.06, and 1 gives 0.
    // At 0.005 that curve would give about -138, so the -80 expected above is a floor.
    EXPECT_NEAR(SettingsPanel::VolumeDb(0.5f), -18.06f, 0.01f);
    struct Case {
        float slider;
        int index;
    };
    // The slider counts from 1 and the index from 0. The fraction is dropped first, so 2.7 becomes
    // 2 and then index 1, where rounding would give 2. Values outside the range are held at the
    // ends: -5 gives 0 and 99 gives 2.
    for (const Case c : {Case{-5, 0}, Case{0, 0}, Case{1, 0}, Case{2.7f, 1}, Case{3, 2}, Case{99, 2}}) {
        SCOPED_TRACE(c.slider);
        EXPECT_EQ(SettingsPanel::QualityIndex(c.slider), c.index);
    }
}

TEST_F(SettingsPanelTest, TheMusicSliderDrivesTheMixerAndTheVolumeComesBackAfterARestart) {
    Open();
    Find<engine::Slider>("UI/SettingsPanel/SettingsPage/MusicSlider").SetValue(0.5f);
    EXPECT_NEAR(Mixer().GetParameter("MusicVolume"), -18.06f, 0.01f);
    Find<engine::Slider>("UI/SettingsPanel/SettingsPage/SoundEffectsSlider").SetValue(0.005f);
    EXPECT_FLOAT_EQ(Mixer().GetParameter("SoundFXVolume"), -80);
    Find<engine::Slider>("UI/SettingsPanel/SettingsPage/QualitySlider").SetValue(1);
    EXPECT_EQ(engine::QualitySettings::Level(), 0);
    Panel().ClosePanel();

    Start();
    // What is saved is the slider position, 0.5, and not the decibel value worked out from it.
    EXPECT_FLOAT_EQ(GlobalVariablesHolder_SO::Instance().MusicFxVolumeVariable().Value(), 0.5f);
    // Read before the panel is opened in the new game, so start-up itself must have passed the
    // saved volume to the mixer.
    EXPECT_NEAR(Mixer().GetParameter("MusicVolume"), -18.06f, 0.01f);
    EXPECT_EQ(GlobalVariablesHolder_SO::Instance().QualityVariable().Value(), 0);
    Open();
    EXPECT_FLOAT_EQ(Find<engine::Slider>("UI/SettingsPanel/SettingsPage/MusicSlider").value(), 0.5f);
    EXPECT_FLOAT_EQ(Find<engine::Slider>("UI/SettingsPanel/SettingsPage/QualitySlider").value(), 1);
}

TEST_F(SettingsPanelTest, TheSavedQualityIsTheLevelDrawnFromTheStartAndTheSliderShowsIt) {
    Open();
    Find<engine::Slider>("UI/SettingsPanel/SettingsPage/QualitySlider").SetValue(1);
    Panel().ClosePanel();
    // The quality level is static and outlives the game. Moving it to the highest level makes sure
    // that the 0 seen after the restart comes from the save and isn't left over.
    engine::QualitySettings::SetQualityLevel(engine::QualitySettings::Count() - 1); // a new process's own level

    Start();
    EXPECT_EQ(engine::QualitySettings::Level(), 0) << "applied before the settings were ever opened";
    Open();
    EXPECT_FLOAT_EQ(Find<engine::Slider>("UI/SettingsPanel/SettingsPage/QualitySlider").value(), 1);
}

TEST_F(SettingsPanelTest, ASavedQualityBeyondTheLevelsStartsAtTheHighest) {
    // Has to come before the edit below, because quitting writes the records and would replace an
    // edited one.
    game->host->Quit(); // saves every record
    // With no game left, Start() skips its own quit, which would save over the edited record.
    game.reset();
    auto record = nlohmann::json::parse(store.GetString(std::string(SaveManager::GlobalDataKey), "{}"));
    record["22"] = 7; // the quality level's member
    store.SetString(std::string(SaveManager::GlobalDataKey), record.dump());
    store.Flush();
    // Starts from the lowest level, so reaching the highest one proves that the saved 7 was read
    // and limited.
    engine::QualitySettings::SetQualityLevel(0);

    Start();
    const int highest = engine::QualitySettings::Count() - 1;
    EXPECT_EQ(engine::QualitySettings::Level(), highest);
    // The stored variable is brought into range too, not just the level that is applied.
    EXPECT_EQ(GlobalVariablesHolder_SO::Instance().QualityVariable().Value(), highest);
}

TEST_F(SettingsPanelTest, SwipeIsChosenAtOnceButEveryStartBeginsWithTap) {
    Open();
    auto& tap = Find<engine::Toggle>("UI/SettingsPanel/SettingsPage/TapToggle");
    auto& swipe = Find<engine::Toggle>("UI/SettingsPanel/SettingsPage/SwipeToggle");
    EXPECT_TRUE(tap.isOn());
    // The two toggles work as a pair: switching one on switches the other off, and the shared
    // variable follows without the panel being closed.
    swipe.SetIsOn(true);
    EXPECT_TRUE(GlobalVariablesHolder_SO::Instance().IsSwipeActive().Value());
    EXPECT_FALSE(tap.isOn());
    swipe.SetIsOn(false); // the chosen one cannot be switched off by itself
    EXPECT_TRUE(swipe.isOn());
    EXPECT_TRUE(GlobalVariablesHolder_SO::Instance().IsSwipeActive().Value());
    // Destroys the scene that tap and swipe refer to, so neither may be used below this point.
    Start();
    EXPECT_FALSE(GlobalVariablesHolder_SO::Instance().IsSwipeActive().Value());
}

TEST_F(SettingsPanelTest, ALanguageRowAsksFirstAndTheConfirmedLanguageChangesTheTextsAndLasts) {
    Open();
    Panel().OnClickLanguagesButton(true);
    const auto& rows = Panel().LanguageLines();
    // The shipped tables give two languages, and the rows are keyed by language code.
    ASSERT_EQ(rows.size(), 2u);
    SettingsSingleLanguage& english = *rows.at("en");
    SettingsSingleLanguage& portuguese = *rows.at("pt-BR");
    EXPECT_TRUE(english.toggle->isOn());

    english.toggle->SetIsOn(false); // the current one
    EXPECT_TRUE(english.toggle->isOn());
    EXPECT_FALSE(Confirmation().IsOpen);

    portuguese.toggle->SetIsOn(true);
    // The click only asks: the row goes back to off and the language stays English until the
    // popup's button is pressed.
    EXPECT_FALSE(portuguese.toggle->isOn()) << "off until confirmed";
    ASSERT_TRUE(Confirmation().IsOpen);
    EXPECT_EQ(engine::Localization::Default().CurrentLanguage(), "en");
    Confirmation().OnClickChangeLanguageButton();
    EXPECT_EQ(engine::Localization::Default().CurrentLanguage(), "pt-BR");
    EXPECT_TRUE(portuguese.toggle->isOn());
    EXPECT_FALSE(english.toggle->isOn());
    // One caption inside the panel and two in the navigation bars are checked, so texts already on
    // screen have to change without a restart.
    EXPECT_EQ(Find<engine::Text>("UI/SettingsPanel/Title").text(), "Ajustes");
    EXPECT_EQ(Find<engine::Text>("UI/PlayerLowerNavigationPanel/Navigation/CourtsButton/Caption").text(), "Quadras");
    EXPECT_EQ(Find<engine::Text>("UI/UpperNavigationPanel/Bar/BoostersButton/Caption").text(), "Reforços");

    // Localization is shared by the whole process and would still be in Portuguese. Setting it
    // back means the language found after Start() must come from the store.
    engine::Localization::Default().SetLanguage("en"); // as a new process starts
    Start();
    EXPECT_EQ(engine::Localization::Default().CurrentLanguage(), "pt-BR") << "the choice survives a restart";
    EXPECT_EQ(Find<engine::Text>("UI/PlayerLowerNavigationPanel/Navigation/CourtsButton/Caption").text(), "Quadras");
}

TEST_F(SettingsPanelTest, OnlyTheFirstThreeLanguagesGetRows) {
    qvtest::TempDir dir;
    // Each stream is a temporary that closes at the end of its statement, so all four files are
    // complete before the directory is used.
    for (const char* code : {"de", "en", "fr", "pt-BR"}) std::ofstream(dir / (std::string(code) + ".json")) << "{}";
    engine::Localization::Default().SetTableDirectory(dir.Path());
    // The new directory is set before the language page opens, because the rows are built from the
    // tables found there. Of the four codes, pt-BR comes last in order and gets no row.
    Open();
    Panel().OnClickLanguagesButton(true);
    std::vector<std::string> codes;
    for (const auto& [code, row] : Panel().LanguageLines()) codes.push_back(code);
    EXPECT_EQ(codes, (std::vector<std::string>{"de", "en", "fr"}));
    Panel().ClosePanel();
    EXPECT_TRUE(Panel().LanguageLines().empty()) << "rows live only while the page shows";
}

} // namespace
