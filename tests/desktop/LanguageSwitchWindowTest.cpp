// A language change in the game's window: the settings button, the languages tab, the Portuguese row
// and the confirmation, each clicked where it is drawn; then every text on screen that has a key
// reads in Portuguese, and so it does again after a restart.
#include "DesktopTestSupport.h"
#include "GameWindow.h"
#include "NodeBox.h"
#include "WindowClicks.h"

#include "engine/core/Scene.h"
#include "engine/desktop/DesktopSession.h"
#include "engine/desktop/UiPainter.h"
#include "engine/store/MemoryPreferenceStore.h"
#include "engine/text/Localization.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/host/HeadlessGame.h"
#include "ui/shell/ScreenStyle.h"
#include "ui/shell/hud/TopPanel.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>
#include <memory>
#include <string>

namespace {

class LanguageSwitchWindowTest : public qvtest::DesktopTest {
protected:
    void TearDown() override {
        session.reset();
        game.reset();
        engine::Localization::Default().SetLanguage("en");
    }
    void Start() {
        session.reset();
        if (game) game->host->Quit();
        game.reset();
        game = std::make_unique<HeadlessGame>(store);
        session = qvtest::OpenGameWindow(*game, painter);
        game->StartUp();
        for (int i = 0; i < 60; ++i) Frame();
    }
    void Frame() {
        session->PollEvents();
        game->Frame();
    }
    void Click(const char* path) {
        engine::GameObject* node = game->host->scene().Find(path);
        ASSERT_NE(node, nullptr) << path;
        const engine::Vector2 at = node->GetComponent<engine::RectTransform>()->ScreenCenter();
        for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            qvtest::PushMouseButton(*session, type, static_cast<int>(at.x), 960 - static_cast<int>(at.y));
            Frame();
        }
        for (int i = 0; i < 30; ++i) Frame();
    }
    // The share of a node's pixels in a colour, in the frame drawn now.
    double ShareIn(const char* path, engine::Color colour) {
        session->CaptureNextFrame();
        Frame();
        const qvtest::Box box = qvtest::BoxOf(*game->host->scene().Find(path));
        const long all = static_cast<long>(box.x1 - box.x0) * (box.y1 - box.y0);
        return static_cast<double>(qvtest::CountIn(*session->lastCapture(), box,
                                                   [&](const std::uint8_t* p) { return qvtest::Near(p, colour, 8); })) / all;
    }
    // Every text drawn now (under an enabled canvas) that shows a key: each reads as the table says.
    int CheckShownTexts(const nlohmann::json& table) {
        int checked = 0;
        const std::function<void(engine::GameObject&, bool)> walk = [&](engine::GameObject& node, bool shown) {
            if (!node.activeSelf()) return;
            if (const auto* canvas = node.GetComponent<engine::Canvas>()) shown = canvas->enabled();
            if (const auto* text = node.GetComponent<engine::Text>(); shown && text && !text->term().empty()) {
                ++checked;
                EXPECT_TRUE(table.contains(text->term())) << node.name() << " shows the key " << text->term();
                const std::string expected = table.value(text->term(), std::string());
                if (expected.find('{') == std::string::npos) EXPECT_EQ(text->text(), expected) << node.name();
            }
            for (engine::GameObject* child : node.children()) walk(*child, shown);
        };
        walk(*game->host->scene().Find("UI"), false);
        return checked;
    }

    engine::MemoryPreferenceStore store;
    std::unique_ptr<HeadlessGame> game;
    engine::UiPainter painter;
    std::unique_ptr<engine::desktop::DesktopSession> session;
};

TEST_F(LanguageSwitchWindowTest, TheConfirmedLanguageChangesEveryShownTextAndLastsAfterARestart) {
    std::ifstream in(ShippedContent::AssetsRoot() / "localization" / "pt-BR.json");
    const nlohmann::json portuguese = nlohmann::json::parse(in);
    Start();
    Click("UI/UpperNavigationPanel/Bar/SettingsButton");
    const ScreenStyle::Palette& palette = ScreenStyle::Instance().palette;
    EXPECT_GT(ShareIn("UI/SettingsPanel/SettingsTab", palette.button), 0.5) << "the page it opens on is marked";
    Click("UI/SettingsPanel/LanguagesTab");
    EXPECT_GT(ShareIn("UI/SettingsPanel/LanguagesTab", palette.button), 0.5) << "the chosen tab";
    EXPECT_GT(ShareIn("UI/SettingsPanel/SettingsTab", palette.row), 0.5) << "the one left";
    EXPECT_LT(ShareIn("UI/SettingsPanel/OthersTab", palette.button), 0.01);
    Click("UI/SettingsPanel/LanguagesPage/Language2");
    Click("UI/ChangeLanguagePopup/Card/ChangeButton");
    ASSERT_EQ(engine::Localization::Default().CurrentLanguage(), "pt-BR");
    EXPECT_GT(CheckShownTexts(portuguese), 5);
    Click("UI/SettingsPanel/CloseButton");
    EXPECT_GT(CheckShownTexts(portuguese), 5) << "the bars and the court view";

    engine::Localization::Default().SetLanguage("en"); // as a new process starts
    Start();
    EXPECT_EQ(engine::Localization::Default().CurrentLanguage(), "pt-BR");
    EXPECT_GT(CheckShownTexts(portuguese), 5);
    // A text the game composes rather than looks up: the fame name in the top bar.
    const TopPanel* top = game->host->scene().Find("UI/TopPanel")->GetComponent<TopPanel>();
    EXPECT_EQ(top->levelText.Get()->text(), portuguese.at("ROOKIE").get<std::string>());
}

} // namespace
