// The screens that stage a 3D model, in the game's window and in both shipped languages: the
// star-up screen before and after the press, the upgrade panel with its dancing player, the
// booster details with the booster's model and the hoop level-up popup. Each writes its frame as
// views-<screen>-<language>.png beside the test; the dancing player is seen to move between
// frames.
#include "DesktopTestSupport.h"
#include "GameWindow.h"
#include "NodeBox.h"
#include "WindowClicks.h"

#include "app/FigurePoseHints.h"
#include "core/data/AllBoosterCards_SO.h"
#include "core/data/Card_Booster_SO.h"
#include "core/data/Card_Player_SO.h"
#include "core/data/GameContstansHolder_SO.h"
#include "core/data/Map_SO.h"
#include "core/data/ShippedContent.h"
#include "core/events/EventManager.h"
#include "core/events/UIEventManager.h"
#include "economy/queries/CalculatorHelper_SO.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/desktop/DesktopSession.h"
#include "engine/desktop/InlineSpriteSheet.h"
#include "engine/desktop/UiPainter.h"
#include "engine/store/MemoryPreferenceStore.h"
#include "engine/text/Localization.h"
#include "engine/ui/RectTransform.h"
#include "tests/host/HeadlessGame.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace {

using engine::desktop::FrameImage;

// Each test runs once for every language listed at the bottom, with the code as its parameter. The
// tests open a screen through the event the game uses, let it settle for 40 frames, and count
// coloured pixels in the model's view, a measure that does not depend on the language of the
// texts.
class PanelViewsWindowTest : public qvtest::DesktopTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        DesktopTest::SetUp();
        if (IsSkipped()) return;
        ShippedContent::Use();
        // The language is chosen before the game is created, so every text is built in it from the
        // start.
        engine::Localization::Default().SetLanguage(GetParam());
        game = std::make_unique<HeadlessGame>(store);
        session = qvtest::OpenGameWindow(*game, painter);
        // The session is given the address of poses. That member is declared before session, so it
        // is still there when the session is destroyed.
        session->SetPoseHints(&poses);
        // Drawn as the game's window draws: its icons in the texts and its card pictures.
        painter.SetInlineSprites(std::make_shared<const engine::desktop::InlineSpriteSheet>(
            engine::desktop::InlineSpriteSheet::Load(ShippedContent::AssetsRoot() / "sprites" / "InlineIcons.json")));
        painter.SetSpriteFolder(ShippedContent::AssetsRoot() / "sprites" / "cards",
                                GameContstansHolder_SO::Instance().UiGrayScaleMaterial());
        painter.SetRenderTextures(&session->renderTextures());
        game->StartUp();
        Frames(3 * 60); // past the loading cover
    }
    void TearDown() override {
        session.reset();
        game.reset();
        // The localization object is shared by the whole process. Putting English back keeps a
        // Portuguese run from changing the language of tests that follow.
        engine::Localization::Default().SetLanguage("en");
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            session->PollEvents();
            game->Frame();
        }
    }
    // Arms the capture and then runs exactly one frame, the one recorded. The language is part of
    // the file name, as in views-booster-pt-BR.png, so the two runs do not overwrite each other's
    // pictures.
    FrameImage Shot(const std::string& screen) {
        session->CaptureNextFrame();
        Frames(1);
        FrameImage shot = session->lastCapture().value_or(FrameImage{});
        shot.WritePng("views-" + screen + "-" + GetParam() + ".png");
        return shot;
    }
    engine::GameObject& Node(const std::string& path) {
        engine::GameObject* node = game->host->scene().Find(path);
        // Throwing fails the test with the missing path in the message and lets callers use the
        // reference without a check.
        if (!node) throw std::runtime_error("no " + path);
        return *node;
    }
    // Goes through the window's mouse input instead of calling the button, so hit testing is
    // covered as well. Press and release get a frame each, and the game sees them one after the
    // other.
    void Click(const std::string& path) {
        const engine::Vector2 at = Node(path).GetComponent<engine::RectTransform>()->ScreenCenter();
        for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            // The node's centre counts y from the bottom and the mouse event counts from the top
            // of the 960 high window, so y is flipped: 200 becomes 760.
            qvtest::PushMouseButton(*session, type, static_cast<int>(at.x), 960 - static_cast<int>(at.y));
            Frames(1);
        }
    }
    // Pixels of a node's box that are neither the view's empty backdrop nor the panel behind it.
    static long Differing(const FrameImage& a, const FrameImage& b, qvtest::Box box) {
        long n = 0;
        for (int y = box.y0; y < box.y1; ++y)
            for (int x = box.x0; x < box.x1; ++x) {
                const std::uint8_t *p = a.Pixel(x, y), *q = b.Pixel(x, y);
                // Adds up the three channel differences and counts the pixel when they exceed 60.
                // Differences of 30, 20 and 15 make 65 and count; 25, 20 and 10 make 55 and do
                // not, so slight changes of shade are ignored. Both images must cover the box.
                n += std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) > 60;
            }
        return n;
    }
    static long Coloured(const FrameImage& image, qvtest::Box box) {
        return qvtest::CountIn(image, box, [](const std::uint8_t* p) {
            const int high = std::max({p[0], p[1], p[2]}), low = std::min({p[0], p[1], p[2]});
            // Measures how far a pixel is from grey, whatever its hue: (200, 150, 120) has a
            // spread of 80 and counts, (90, 100, 120) has 30 and does not.
            return high - low > 40; // skin, jersey, wood: not the greys and blues of the views' backdrops
        });
    }

    engine::MemoryPreferenceStore store;
    std::unique_ptr<HeadlessGame> game;
    engine::UiPainter painter;
    FigurePoseHints poses;
    std::unique_ptr<engine::desktop::DesktopSession> session;
};

TEST_P(PanelViewsWindowTest, TheStarUpScreenShowsThePlayerBeforeAndAfterThePress) {
    Card_Player_SO& player = *CalculatorHelper_SO::Instance().GetActivePlayer();
    // Gives the player exactly the number of cards the table asks for at his rarity. The assertion
    // below confirms that this is enough before the screen is opened.
    player.CardCount().SetValue(GameContstansHolder_SO::Instance().CardsNeededForNextStar()[1][static_cast<std::size_t>(player.GetRarity())]);
    ASSERT_TRUE(player.IsStarUpReady());
    UIEventManager::OpenPlayerStarUpPanel(&player, QueueType::Original);
    Frames(40);
    const FrameImage before = Shot("starup-before");
    ASSERT_EQ(before.width, 540);
    // No frame runs between the shot and this lookup, so the box matches the picture.
    const qvtest::Box figure = qvtest::BoxOf(Node("UI/PlayerStarUpPanel/Content/Before/Card/ModelView"));
    EXPECT_GT(Coloured(before, figure), 2000) << "the player's figure on the card";

    Click("UI/PlayerStarUpPanel/Content/Before/StarUpButton");
    Frames(5 * 60); // the fade, the falling star, the sparks and the glow, all over
    const FrameImage after = Shot("starup-after");
    // Before and After are separate nodes, each with a model view of its own. The press has to
    // swap them, and the figure is then looked for in the second one's box.
    EXPECT_TRUE(Node("UI/PlayerStarUpPanel/Content/After").activeSelf());
    EXPECT_FALSE(Node("UI/PlayerStarUpPanel/Content/Before").activeSelf());
    EXPECT_GT(Coloured(after, qvtest::BoxOf(Node("UI/PlayerStarUpPanel/Content/After/Card/ModelView"))), 2000);
}

TEST_P(PanelViewsWindowTest, TheUpgradePanelsPlayerDancesInItsView) {
    UIEventManager::ClickOnUpgradePanel(QueueType::Original);
    Frames(40);
    const qvtest::Box view = qvtest::BoxOf(Node("UI/PlayerUpgradePanel/Content/Header/PlayerModelView"));
    const FrameImage first = Shot("upgrade");
    EXPECT_GT(Coloured(first, view), 1000) << "the player's figure";
    // With the capture frame that follows, the two pictures are 31 frames apart, about half a
    // second of the dance.
    Frames(30);
    session->CaptureNextFrame();
    Frames(1);
    const FrameImage later = session->lastCapture().value_or(FrameImage{});
    later.WritePng(std::string("views-upgrade-later-") + GetParam() + ".png");
    // Only the model's view is compared, so movement elsewhere on the screen cannot stand in for
    // the dance.
    EXPECT_GT(Differing(first, later, view), 150) << "the figure moved between the two frames";
}

TEST_P(PanelViewsWindowTest, TheBoosterDetailsShowTheBoostersModelOnItsCard) {
    Card_Booster_SO& booster = *AllBoosterCards_SO::Instance().BoosterCards().front();
    booster.CardCount().SetValue(3);
    UIEventManager::OpenBoosterDetailsPanel(&booster, QueueType::Original);
    Frames(40);
    const FrameImage shot = Shot("booster");
    // The model is on the shared large card, which sits under its own root and not inside the
    // details panel.
    engine::GameObject* view = game->host->scene().Find("UI/Large3DCards/Large3DBoosterCard/View");
    ASSERT_NE(view, nullptr);
    EXPECT_GT(Coloured(shot, qvtest::BoxOf(*view)), 800) << "the booster's model on the large card";
}

TEST_P(PanelViewsWindowTest, TheHoopPopupShowsTheOldAndTheNewHoop) {
    Map_SO& court = *CalculatorHelper_SO::Instance().GetActiveMap();
    // The level is set before the event is sent, because the event carries only the court and the
    // kind of upgrade and no level.
    court.upgradeLevels.GetLevelByUpgradeType(MapUpgradeType::HOOP)->SetValue(4);
    EventManager::MapUpgradeLevelUp(&court, MapUpgradeType::HOOP);
    Frames(40);
    const FrameImage shot = Shot("hoop");
    EXPECT_GT(Coloured(shot, qvtest::BoxOf(Node("UI/CourtLevelUpPanel/Card/ModelView"))), 800);
}

TEST_P(PanelViewsWindowTest, TheRateUsPopupShowsTheManager) {
    UIEventManager::ShowRateUsPopup();
    Frames(40);
    const FrameImage shot = Shot("rateus");
    EXPECT_GT(Coloured(shot, qvtest::BoxOf(Node("UI/RateUsPanel/Card/ManagerView"))), 800) << "the manager, half-body";
}

TEST_P(PanelViewsWindowTest, TheInsufficientFundsPopupShowsTheManager) {
    UIEventManager::OpenInsufficientFundsPopup(CurrencyType::Gold);
    Frames(40);
    const FrameImage shot = Shot("insufficient-funds");
    EXPECT_GT(Coloured(shot, qvtest::BoxOf(Node("UI/InsufficientFundsPopup/Card/ManagerView"))), 800) << "the manager, half-body";
}

// Test names may hold only letters, digits and underscores, so the hyphen in pt-BR rules it out as
// a suffix. The parameter is wrapped in a string because comparing two const char pointers would
// compare addresses and not text.
INSTANTIATE_TEST_SUITE_P(Languages, PanelViewsWindowTest, ::testing::Values("en", "pt-BR"),
                         [](const auto& info) { return std::string(info.param) == "en" ? "English" : "Portuguese"; });

} // namespace
