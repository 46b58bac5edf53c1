// The 3D views inside panels, in the game's window: a panel's raw image over the view texture shows
// the model a request names. Two players are told apart by their kit, the framing changes what of
// the figure is in the shot, and boosters and currency cards have models of their own.
#include "DesktopTestSupport.h"
#include "GameWindow.h"
#include "NodeBox.h"
#include "PixelHue.h"

#include "core/bootstrap/ReferenceManager.h"
#include "core/data/AllBoosterCards_SO.h"
#include "core/data/AllCashCurrencyCards_SO.h"
#include "core/data/AllPlayerCards_SO.h"
#include "core/data/Card_Player_SO.h"
#include "core/data/ShippedContent.h"
#include "core/events/EventManager.h"
#include "court/scene/RenderTextureManager.h"
#include "ui/cards/widgets/CardWithImageController3D.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/desktop/DesktopSession.h"
#include "engine/desktop/UiPainter.h"
#include "engine/store/MemoryPreferenceStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "tests/host/HeadlessGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

using engine::desktop::FrameImage;

using qvtest::HueNear;

// The authored colours the models are drawn in, as hues.
constexpr float kJerseyOfPlayer1 = 11;  // #EE6C4D
// HueAngle gives about 197.8 for this colour: blue is highest at 171, the span is 171 - 46 = 125,
// and 60 * (4 + (46 - 134) / 125) is 197.8. HueNear accepts less than 10 degrees either way, so no
// pixel can count for both jerseys.
constexpr float kJerseyOfPlayer2 = 197; // #2E86AB
// Works out at about 273.4 by the same formula, 60 * (4 + (176 - 77) / 178), well clear of both
// jerseys and of the cash green.
constexpr float kMascotEpic = 273;      // #B04DFF
constexpr float kCashGreen = 126;

// Puts a panel of its own over the running game and counts pixels by hue inside it. Tests request
// a model through an event, call Shot to let it arrive, and then measure the view's box. Hue is
// compared instead of exact colour because shading changes how light a model's pixels are far more
// than it changes their hue.
class PanelModelViewTest : public qvtest::DesktopTest {
protected:
    void SetUp() override {
        DesktopTest::SetUp();
        // When the base class skips the test, nothing below is created and view stays null.
        if (IsSkipped()) return;
        ShippedContent::Use();
        game = std::make_unique<HeadlessGame>(store);
        session = qvtest::OpenGameWindow(*game, painter);
        // The view's image is a render texture, so the painter needs the session's textures before
        // it can draw one.
        painter.SetRenderTextures(&session->renderTextures());
        game->StartUp();
        for (int i = 0; i < 10; ++i) Frame();
        RenderTextureManager& views = RefsOf().RenderTextureManager();
        // A panel in front of the game's screens with the view in it, as a card screen holds one.
        engine::GameObject& canvas = game->host->scene().CreateGameObject("ModelPanel");
        canvas.AddComponent<engine::RectTransform>();
        auto& sorted = canvas.AddComponent<engine::Canvas>();
        // The canvas takes a sorting order of its own, 500, to lie in front of the game's screens.
        // Otherwise their pixels could end up in the counted box.
        sorted.overrideSorting = true;
        sorted.sortingOrder = 500;
        canvas.AddComponent<engine::CanvasScaler>();
        engine::GameObject& node = game->host->scene().CreateGameObject("View", &canvas);
        auto& rt = node.AddComponent<engine::RectTransform>();
        // With both anchors on the same point, the size delta is the view's full size, a 440 by
        // 440 square around the centre.
        rt.anchorMin = rt.anchorMax = {0.5f, 0.5f};
        rt.sizeDelta = {440, 440};
        // The image refers to the manager's texture by address and does not own it, so whatever
        // model the manager has drawn there shows up in this panel.
        node.AddComponent<engine::RawImage>().texture = &views.renderTextureCard;
        view = &node;
    }
    // The node behind view belongs to the game's scene, so view must not be used once the game is
    // reset.
    void TearDown() override {
        session.reset();
        game.reset();
    }
    ReferenceManager& RefsOf() { return *game->host->scene().FindWithTag("Manager")->GetComponent<ReferenceManager>(); }
    void Frame() {
        session->PollEvents();
        game->Frame();
    }
    // The capture is armed only after four settling frames, and the fifth frame is the one
    // recorded. If nothing was captured, an empty image comes back instead of an error, which is
    // why the first test checks the width before it counts.
    FrameImage Shot() {
        for (int i = 0; i < 4; ++i) Frame(); // the model arrives, is placed, then drawn into the view
        session->CaptureNextFrame();
        Frame();
        return session->lastCapture().value_or(FrameImage{});
    }
    // Looks up the view's box at the time of the call, so call it before the scene moves on from
    // the shot.
    long InView(const FrameImage& image, float hue) const {
        return qvtest::CountIn(image, qvtest::BoxOf(*view), [hue](const std::uint8_t* p) { return HueNear(p, hue); });
    }
    // The lowest image row of the view holding the hue: how far down the figure reaches.
    int LowestRow(const FrameImage& image, float hue) const {
        const qvtest::Box box = qvtest::BoxOf(*view);
        // Scans upwards from the bottom row and stops at the first hit. y1 lies one past the last
        // row, hence the start at y1 - 1; the result is -1 when no pixel in the view has the hue.
        for (int y = box.y1 - 1; y >= box.y0; --y)
            for (int x = box.x0; x < box.x1; ++x)
                if (HueNear(image.Pixel(x, y), hue)) return y;
        return -1;
    }
    // Only sends the request. The figure is not in the view until some frames have run, which Shot
    // takes care of.
    void ShowPlayer(const std::string& model, RenderTextureCameraState framing) {
        EventManager::EnablePlayerRenderTexture(model, framing, PlayerRenderTextureAnimationType::Normal, true);
    }

    engine::MemoryPreferenceStore store;
    std::unique_ptr<HeadlessGame> game;
    engine::UiPainter painter;
    std::unique_ptr<engine::desktop::DesktopSession> session;
    engine::GameObject* view = nullptr;
};

TEST_F(PanelModelViewTest, EachPlayerCardShowsItsOwnFigureInThePanel) {
    const auto& players = AllPlayerCards_SO::Instance().PlayerCards();
    ASSERT_GE(players.size(), 2u);
    ShowPlayer(players[0]->RenderTextureTemplate(), RenderTextureCameraState::FullBody);
    const FrameImage first = Shot();
    ASSERT_EQ(first.width, 540);
    first.WritePng("panel-model-view-player1.png");
    EXPECT_GT(InView(first, kJerseyOfPlayer1), 800) << "the first player's jersey in the view";
    // Each figure is checked against the other's hue too. The limit of 50 leaves room for a few
    // stray pixels without letting a second jersey through.
    EXPECT_LT(InView(first, kJerseyOfPlayer2), 50);

    // The second request is made without withdrawing the first, so this also shows that a new
    // model replaces the old one.
    ShowPlayer(players[1]->RenderTextureTemplate(), RenderTextureCameraState::FullBody);
    const FrameImage second = Shot();
    EXPECT_GT(InView(second, kJerseyOfPlayer2), 800) << "the second player's jersey";
    EXPECT_LT(InView(second, kJerseyOfPlayer1), 50) << "the first one is gone";
}

TEST_F(PanelModelViewTest, HalfBodyFramingComesCloserThanFullBody) {
    const std::string model = AllPlayerCards_SO::Instance().PlayerCards()[0]->RenderTextureTemplate();
    ShowPlayer(model, RenderTextureCameraState::FullBody);
    const FrameImage full = Shot();
    ShowPlayer(model, RenderTextureCameraState::HalfBody);
    const FrameImage half = Shot();
    half.WritePng("panel-model-view-halfbody.png");
    // The same model is shot twice, so only the framing differs. If the full body shows 1000
    // jersey pixels, the half body needs more than 2000.
    EXPECT_GT(InView(half, kJerseyOfPlayer1), 2 * InView(full, kJerseyOfPlayer1)) << "the jersey fills more of the view";
    const int bottom = qvtest::BoxOf(*view).y1;
    // The distance counts rows up from the box's bottom edge: kit colour in the very last row
    // gives 1. Under 60 means the kit runs almost to the edge, while over 100 in the full body
    // leaves room for the legs.
    EXPECT_LT(bottom - LowestRow(half, kJerseyOfPlayer1), 60) << "the legs are cut off under the shorts";
    EXPECT_GT(bottom - LowestRow(full, kJerseyOfPlayer1), 100) << "legs and shoes stand in the shot below the kit";
}

TEST_F(PanelModelViewTest, BoostersAndCurrencyCardsHaveModels) {
    const auto& boosters = AllBoosterCards_SO::Instance().BoosterCards();
    // The mascot is found by its model's name instead of its position, so the order of the booster
    // list does not matter.
    const auto mascot = std::find_if(boosters.begin(), boosters.end(),
                                     [](const auto* card) { return card->RenderTextureTemplate() == "BoosterModel_Mascot"; });
    ASSERT_NE(mascot, boosters.end());
    EventManager::EnableBoosterRenderTexture((*mascot)->RenderTextureTemplate(), RenderTextureCameraState::HalfBody);
    const FrameImage booster = Shot();
    booster.WritePng("panel-model-view-booster.png");
    EXPECT_GT(InView(booster, kMascotEpic), 800) << "the mascot's face in its rarity's purple";

    const auto& cashCards = AllCashCurrencyCards_SO::Instance().CashCards();
    ASSERT_FALSE(cashCards.empty());
    // Unlike players and boosters, a currency card is requested by the card itself and not by a
    // model name.
    EventManager::EnableCurrencyRenderTexture(cashCards.front(), RenderTextureCameraState::Currency);
    const FrameImage cash = Shot();
    cash.WritePng("panel-model-view-cash.png");
    EXPECT_GT(InView(cash, kCashGreen), 800) << "banknote stacks";
    EXPECT_LT(InView(cash, kMascotEpic), 50);
}

// The large player card the detail views borrow, as the game builds it: at its panel's place, its
// view shows the player it draws.
TEST_F(PanelModelViewTest, TheLargePlayerCardShowsItsPlayersModel) {
    Card_Player_SO& card = *AllPlayerCards_SO::Instance().PlayerCards()[0];
    PlayerCardWithImageController3D& large = RefsOf().Large3DPlayerCard();
    large.gameObject().SetActive(true);
    large.SetVisual(card, Card3DPanels::PlayerDetail);
    // The model is requested apart from the card's visuals, with the name taken from the same
    // card, so that figure and card agree.
    ShowPlayer(card.RenderTextureTemplate(), RenderTextureCameraState::HalfBody);
    // The fixture's own panel sorts in front and would paint over any part of the large card lying
    // beneath it.
    view->SetActive(false); // only the card's own view
    const FrameImage shot = Shot();
    shot.WritePng("panel-model-view-large-card.png");
    const qvtest::Box cardView = qvtest::BoxOf(*large.gameObject().Find("View"));
    EXPECT_GT(qvtest::CountIn(shot, cardView, [](const std::uint8_t* p) { return HueNear(p, kJerseyOfPlayer1); }), 2000)
        << "the player's jersey inside the card's view";
    const qvtest::Box name = qvtest::BoxOf(*large.gameObject().Find("Name"));
    // The limit is a sum over the three channels, lower than for white type because the name is
    // greyed: (120, 120, 120) adds up to 360 and counts, (100, 100, 100) to 300 and does not.
    EXPECT_GT(qvtest::CountIn(shot, name, [](const std::uint8_t* p) { return p[0] + p[1] + p[2] > 330; }), 100)
        << "its name in type, greyed out for a locked card";
}

} // namespace
