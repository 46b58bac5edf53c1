// The game in its window, as the player sees it: first the loading cover, then the court with its
// hoop and the active player on each slot, and the amount of a basket over the hoop. The colours
// looked for come from the shipped UI and court data.
#include "DesktopTestSupport.h"
#include "GameShot.h"

#include "app/FigurePoseHints.h"
#include "core/events/EventManager.h"
#include "core/events/UIEventManager.h"
#include "core/save/SaveManager.h"
#include "court/camera/BoosterCameraManager.h"
#include "court/input/DrawLine.h"
#include "court/input/InputControlSwitch.h"
#include "ui/shell/hud/SwipeBarUI.h"
#include "engine/core/TrailPoints.h"
#include "engine/desktop/DesktopSession.h"
#include "engine/desktop/UiPainter.h"
#include "engine/input/InputScript.h"
#include "engine/platform/Random.h"
#include "tests/host/HeadlessGame.h"

#include "core/bootstrap/FirstSessionManager.h"
#include "core/data/AllMaps_SO.h"
#include "core/data/Card_Booster_SO.h"
#include "core/data/AllBoosterCards_SO.h"
#include "core/data/AllPlayerCards_SO.h"
#include "core/data/Card_Player_SO.h"
#include "core/data/Map_SO.h"
#include "core/data/ShippedContent.h"
#include "core/data/Slot_SO.h"
#include "economy/queries/CalculatorHelper_SO.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/DataReader.h"
#include "engine/assets/ResourceLoader.h"
#include "engine/assets/SceneManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PrimitiveMesh.h"
#include "engine/core/Scene.h"
#include "engine/desktop/SceneRenderer.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/TempDir.h"
#include "ui/shell/LoadingPanelBuilder.h"
#include "ui/shell/ScreenStyle.h"

#include <gtest/gtest.h>
#include <stb_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace {

using engine::Color;
using engine::desktop::FrameImage;
using qvtest::Screenshot;

constexpr int kWidth = 540, kHeight = 960;
constexpr long kPixels = static_cast<long>(kWidth) * kHeight;

// Where the pixels that pass a test lie.
struct Region {
    long pixels = 0;
    double sumX = 0, sumY = 0;
    int minX = 1 << 30, maxX = -1, minY = 1 << 30, maxY = -1;
    double CentreX() const { return pixels ? sumX / static_cast<double>(pixels) : -1; }
    double CentreY() const { return pixels ? sumY / static_cast<double>(pixels) : -1; }
};

Region Find(const FrameImage& image, const std::function<bool(const std::uint8_t*)>& test) {
    Region region;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (test(image.Pixel(x, y))) {
                ++region.pixels;
                region.sumX += x;
                region.sumY += y;
                region.minX = std::min(region.minX, x);
                region.maxX = std::max(region.maxX, x);
                region.minY = std::min(region.minY, y);
                region.maxY = std::max(region.maxY, y);
            }
    return region;
}

// A flat colour as the UI paints it: each channel to the nearest of 256 steps, give or take.
bool IsFlat(const std::uint8_t* p, Color c, int tolerance = 3) {
    const float channels[3] = {c.r, c.g, c.b};
    for (int i = 0; i < 3; ++i)
        if (std::abs(static_cast<int>(p[i]) - static_cast<int>(std::lround(channels[i] * 255))) > tolerance) return false;
    return true;
}

// A colour painted over another with the given opacity.
Color Over(Color below, Color above) {
    const float a = above.a;
    return {below.r * (1 - a) + above.r * a, below.g * (1 - a) + above.g * a, below.b * (1 - a) + above.b * a, 1};
}

// Text in a colour over a background: anti-aliased glyph edges mix the two, their cores are the
// text colour. A pixel counts when it lies on the mix, at least `from` of the way to the text
// colour (half by default) and no further than `to`.
bool IsTextOver(const std::uint8_t* p, Color text, Color background, float from = 0.5f, float to = 1.05f) {
    const float bg[3] = {background.r, background.g, background.b};
    const float fg[3] = {text.r, text.g, text.b};
    float along = 0, length = 0;
    for (int i = 0; i < 3; ++i) {
        along += (p[i] / 255.0f - bg[i]) * (fg[i] - bg[i]);
        length += (fg[i] - bg[i]) * (fg[i] - bg[i]);
    }
    const float t = length > 0 ? along / length : 0;
    if (t < from || t > to) return false;
    for (int i = 0; i < 3; ++i)
        if (std::fabs(p[i] / 255.0f - (bg[i] + (fg[i] - bg[i]) * t)) > 0.04f) return false;
    return true;
}

// A court mesh's colour as the window shows it: the flat colour lit by between 0.4 (in shade) and
// all of the sunlight, then gamma-encoded for the screen. Light scales the channels together, so
// the ratios between them hold in the picture whatever the light; the brightness tells apart
// colours of one family (the grey floor and the white lines).
struct ShownColour {
    float ratio[3] = {};
    float brightest = 0; // in full light

    explicit ShownColour(Color c) {
        const float encoded[3] = {std::pow(c.r, 1 / 2.2f), std::pow(c.g, 1 / 2.2f), std::pow(c.b, 1 / 2.2f)};
        brightest = std::max({encoded[0], encoded[1], encoded[2]});
        for (int i = 0; i < 3; ++i) ratio[i] = encoded[i] / brightest;
    }
    bool ShownBy(const std::uint8_t* p) const {
        static const float kShade = std::pow(0.4f, 1 / 2.2f);
        const float channels[3] = {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f};
        const float high = std::max({channels[0], channels[1], channels[2]});
        if (high < 0.05f || high < brightest * kShade - 0.02f || high > brightest + 0.02f) return false;
        for (int i = 0; i < 3; ++i)
            if (std::fabs(channels[i] / high - ratio[i]) > 0.015f) return false;
        return true;
    }
};

// The loading cover as its builder makes it: the full-screen layers it stacks, and its title.
struct Cover {
    Color colour{0, 0, 0, 1};
    Color titleColour;
    float titleCentreY = 0, titleHalfHeight = 0; // pixels from the top of the window
    float titleCentreX = 0, titleHalfWidth = 0;

    Cover() {
        engine::Scene scene;
        engine::GameObject& ui = scene.CreateGameObject("UI");
        LoadingPanelBuilder::Build(ui);
        engine::GameObject* root = ui.Find("LoadingPanel");
        if (!root) {
            ADD_FAILURE() << "the loading panel has no root";
            return;
        }
        bool first = true;
        for (engine::GameObject* layer : root->children()) {
            const auto* image = layer->GetComponent<engine::Image>();
            const auto* rect = layer->GetComponent<engine::RectTransform>();
            const bool fillsTheScreen = rect && rect->anchorMin == engine::Vector2{0, 0} &&
                                        rect->anchorMax == engine::Vector2{1, 1} && rect->sizeDelta == engine::Vector2{0, 0};
            if (!image || !fillsTheScreen || !layer->activeSelf()) continue;
            colour = first ? Over({0, 0, 0, 1}, image->color) : Over(colour, image->color);
            first = false;
        }
        EXPECT_FALSE(first) << "the loading panel covers nothing";
        const engine::GameObject* title = root->Find("Title");
        if (!title || !title->GetComponent<engine::Text>()) {
            ADD_FAILURE() << "the loading panel has no title";
            return;
        }
        titleColour = title->GetComponent<engine::Text>()->color;
        // The panel's canvas scales its reference units to the window's pixels.
        const float k = root->GetComponent<engine::CanvasScaler>()->ScaleFactorFor({kWidth, kHeight});
        const auto& rect = *title->GetComponent<engine::RectTransform>();
        titleCentreX = rect.anchorMin.x * kWidth + rect.anchoredPosition.x * k;
        titleCentreY = (1 - rect.anchorMin.y) * kHeight - rect.anchoredPosition.y * k;
        titleHalfWidth = rect.sizeDelta.x * k / 2;
        titleHalfHeight = rect.sizeDelta.y * k / 2;
    }
};

// While it lives, the log leaves out the components the court and figure data name: only their
// meshes are built here, with none of the game's component types registered.
class WithoutComponentNotices {
public:
    WithoutComponentNotices() {
        previous_ = engine::Log::SetSink([this](engine::LogLevel level, std::string_view line) {
            if (line.find("unknown component type") != std::string_view::npos ||
                line.find("without a physics world") != std::string_view::npos)
                return;
            if (previous_)
                previous_(level, line);
            else
                std::fprintf(stderr, "%s%.*s\n",
                             level == engine::LogLevel::Error     ? "error: "
                             : level == engine::LogLevel::Warning ? "warning: "
                                                                  : "",
                             static_cast<int>(line.size()), line.data());
        });
    }
    ~WithoutComponentNotices() { engine::Log::SetSink(previous_); }
    WithoutComponentNotices(const WithoutComponentNotices&) = delete;
    WithoutComponentNotices& operator=(const WithoutComponentNotices&) = delete;

private:
    engine::Log::Sink previous_;
};

// The shipped colours of what the window shows of the first court and of the active player's figure.
struct CourtColours {
    Color floor, paint, backboard, rim, skin, shirt;

    CourtColours() {
        ShippedContent::Use();
        const WithoutComponentNotices quiet;
        engine::ResourceLoader content{ShippedContent::AssetsRoot()};
        engine::ComponentRegistry components; // the meshes are all that is wanted here
        engine::Scene scene;
        engine::SceneManager scenes{scene, content, components};
        // A fresh game opens on the first court of the list.
        const auto& courts = AllMaps_SO::Instance().Map_SOs();
        if (courts.empty()) {
            ADD_FAILURE() << "no courts";
            return;
        }
        scenes.Load(courts.front()->sceneName);
        floor = MeshColour(scene, "Court/Ground");
        paint = MeshColour(scene, "Court/Paint");
        backboard = MeshColour(scene, "Hoop/Backboard");
        rim = MeshColour(scene, "Hoop/Rim");

        // A fresh game's active player is the first starting player.
        const auto& cards = AllPlayerCards_SO::Instance().PlayerCards();
        const auto starter = std::find_if(cards.begin(), cards.end(), [](const Card_Player_SO* card) {
            return card->Id() == FirstSessionManager::FirstPlayerId;
        });
        if (starter == cards.end()) {
            ADD_FAILURE() << "no starting player card";
            return;
        }
        const std::string figure = (*starter)->player_Template;
        const auto document = content.Load("objects/" + figure);
        const nlohmann::json list = nlohmann::json::array({*document});
        const auto built = scenes.builder().Build(engine::DataReader(list, "objects/" + figure), nullptr,
                                                  document->value("colors", nlohmann::json::object()));
        if (built.roots.empty()) {
            ADD_FAILURE() << "the figure " << figure << " builds nothing";
            return;
        }
        skin = MeshColour(*built.roots.front(), "Model/Head");
        shirt = MeshColour(*built.roots.front(), "Model/Body");
        EXPECT_EQ(MeshColour(*built.roots.front(), "Model/RightArm"), skin);
    }

    static Color MeshColour(const engine::Scene& scene, const std::string& path) {
        const engine::GameObject* object = scene.Find(path);
        if (!object) ADD_FAILURE() << "no " << path;
        return object ? MeshColour(*object, "") : Color{};
    }
    static Color MeshColour(const engine::GameObject& root, const std::string& path) {
        const engine::GameObject* object = path.empty() ? &root : root.Find(path);
        const auto* mesh = object ? object->GetComponent<engine::PrimitiveMesh>() : nullptr;
        if (!mesh) ADD_FAILURE() << "no mesh at " << root.name() << "/" << path;
        return mesh ? mesh->color : Color{};
    }
};

bool IsSky(const std::uint8_t* p) { return IsFlat(p, engine::desktop::SceneRenderer::kSky, 2); }

// The game in its window inside the test, drawn as the desktop game draws it (its figure poses and
// its UI) and stepped by fixed frames: for runs that start from a save put in the store, or whose
// draws are fixed by the test.
struct GameInWindow {
    HeadlessGame game;
    FigurePoseHints poseHints;
    engine::UiPainter painter;
    std::unique_ptr<engine::desktop::DesktopSession> session; // goes before the game it draws

    explicit GameInWindow(engine::MemoryPreferenceStore& store, std::optional<engine::input::InputScript> script = {})
        : game(store) {
        GameHost& host = game.Create(std::move(script));
        session = std::make_unique<engine::desktop::DesktopSession>(host.loop(), host.inputFeed());
        session->SetPoseHints(&poseHints);
        painter.SetDisabledLook({ScreenStyle::Instance().palette.disabled});
        session->SetUiPainter([this](ImDrawList& drawList) { painter.Paint(game.host->scene(), drawList); });
    }
    ~GameInWindow() { session.reset(); }
    GameInWindow(const GameInWindow&) = delete;
    GameInWindow& operator=(const GameInWindow&) = delete;

    void Frame() {
        session->PollEvents();
        game.Frame();
    }
    // The game's start-up, then the seconds the loading cover takes to leave.
    void StartUp() {
        for (int i = 0; i < 60 * 60 && !game.manager().isGameInitialized; ++i) Frame();
        EXPECT_TRUE(game.manager().isGameInitialized) << "the game never started";
        for (int i = 0; i < 3 * 60; ++i) Frame();
    }
    FrameImage Shot() {
        session->CaptureNextFrame();
        Frame();
        if (!session->lastCapture()) {
            ADD_FAILURE() << "no frame was captured";
            return {};
        }
        return *session->lastCapture();
    }
};

// While it lives, the game draws from a source seeded by the test.
struct SeededDraws {
    engine::SystemRandom source;
    engine::IRandomSource* previous;
    explicit SeededDraws(std::uint64_t seed) : source(seed), previous(engine::Random::SetSource(&source)) {}
    ~SeededDraws() { engine::Random::SetSource(previous); }
    SeededDraws(const SeededDraws&) = delete;
    SeededDraws& operator=(const SeededDraws&) = delete;
};

// The first court's hoop as the window shows it.
struct HoopInShot {
    Region backboard, rim;
    HoopInShot(const FrameImage& shot, const CourtColours& colours)
        : backboard(Find(shot, [s = ShownColour(colours.backboard)](const std::uint8_t* p) { return s.ShownBy(p); })),
          rim(Find(shot, [s = ShownColour(colours.rim)](const std::uint8_t* p) { return s.ShownBy(p); })) {}
};

// The active player stands whole in the lower middle, seen from behind below the hoop: its head
// and hands well inside the frame, its feet above the lower bars.
void ExpectTheActivePlayerWholeInTheLowerMiddle(const FrameImage& shot, const CourtColours& colours) {
    const HoopInShot hoop(shot, colours);
    ASSERT_GT(hoop.rim.pixels, 60) << "the hoop is out of sight";
    const Region figure = Find(shot, [s = ShownColour(colours.skin)](const std::uint8_t* p) { return s.ShownBy(p); });
    const Region shirt = Find(shot, [s = ShownColour(colours.shirt)](const std::uint8_t* p) { return s.ShownBy(p); });
    EXPECT_GT(figure.pixels, 1000);
    EXPECT_GT(shirt.pixels, 5000);
    EXPECT_NEAR(shirt.CentreX(), kWidth / 2.0, kWidth * 0.08) << "the player stands in the middle";
    EXPECT_GT(figure.minX, kWidth / 10);
    EXPECT_LT(figure.maxX, kWidth * 9 / 10);
    EXPECT_GT(std::min(figure.minY, shirt.minY), hoop.rim.maxY) << "below the hoop";
    EXPECT_GT(shirt.CentreY(), kHeight / 2.0) << "in the lower half";
    EXPECT_LT(shirt.maxY, kHeight * 85 / 100) << "its feet above the lower bars";
}

// The saved courts as a first session leaves them in the store.
std::string FirstSessionCourts(engine::MemoryPreferenceStore& store) {
    HeadlessGame first(store);
    first.StartUp();
    for (int i = 0; i < 60; ++i) first.Frame();
    first.host->Quit();
    return store.GetString(SaveManager::AllMapDataKey, "{}");
}

// Those courts saved again with the first court's one seated player moved from its first slot to
// the given one (both unlocked), as the player would leave them by moving the card.
void MoveTheStartingPlayerTo(engine::MemoryPreferenceStore& store, const std::string& firstSessionCourts, int slot) {
    const std::string key(SaveManager::AllMapDataKey);
    nlohmann::json courts = nlohmann::json::parse(firstSessionCourts);
    nlohmann::json& seats = courts["1"]["0"]["10"];
    ASSERT_TRUE(seats.is_array() && seats.size() == 5) << courts.dump();
    const int seated = seats[0]["1"].get<int>();
    ASSERT_GE(seated, 0) << "a first session seats its starting player in the first slot";
    constexpr int kUnlocked = static_cast<int>(LockStatus::UNLOCKED);
    seats[0] = {{"1", -1}, {"2", kUnlocked}};
    seats[slot] = {{"1", seated}, {"2", kUnlocked}};
    store.SetString(key, courts.dump());
    store.Flush();
}

class GameScreenshotTest : public qvtest::DesktopTest {};

// In its first frame the game is still loading: the cover hides the court, and its title shows.
TEST_F(GameScreenshotTest, TheLoadingCoverFillsTheWindowInTheFirstFrame) {
    const Cover cover;
    ASSERT_GT(cover.colour.r + cover.colour.g + cover.colour.b, 0.05f) << "the cover is not a black screen";
    const FrameImage shot = Screenshot(1);
    ASSERT_EQ(shot.width, kWidth);
    ASSERT_EQ(shot.height, kHeight);

    const Region background = Find(shot, [&](const std::uint8_t* p) { return IsFlat(p, cover.colour); });
    EXPECT_GT(background.pixels, kPixels * 9 / 10);
    EXPECT_LT(Find(shot, IsSky).pixels, kPixels / 200) << "the court shows through the cover";
    const Region black = Find(shot, [](const std::uint8_t* p) { return p[0] < 4 && p[1] < 4 && p[2] < 4; });
    EXPECT_LT(black.pixels, kPixels / 100);

    const Region title = Find(shot, [&](const std::uint8_t* p) { return IsTextOver(p, cover.titleColour, cover.colour); });
    EXPECT_GT(title.pixels, 500);
    EXPECT_NEAR(title.CentreX(), cover.titleCentreX, cover.titleHalfWidth / 2);
    EXPECT_NEAR(title.CentreY(), cover.titleCentreY, cover.titleHalfHeight);
    EXPECT_GE(title.minY, cover.titleCentreY - cover.titleHalfHeight);
    EXPECT_LE(title.maxY, cover.titleCentreY + cover.titleHalfHeight);
    // Set in TrueType: its glyphs' edges fade into the cover through many in-between shades.
    const Region edges = Find(shot, [&](const std::uint8_t* p) {
        return IsTextOver(p, cover.titleColour, cover.colour, 0.15f, 0.85f);
    });
    EXPECT_GT(edges.pixels, title.pixels / 10);
}

// Four seconds in, the cover has gone: sky above, the floor with its paint below, the hoop
// standing between them, and the starting player whole in the lower middle of the window.
TEST_F(GameScreenshotTest, AfterLoadingTheCourtShowsItsFloorItsHoopAndThePlayer) {
    const Cover cover;
    const CourtColours colours;
    const FrameImage shot = Screenshot(240);
    ASSERT_EQ(shot.width, kWidth);
    ASSERT_EQ(shot.height, kHeight);

    EXPECT_LT(Find(shot, [&](const std::uint8_t* p) { return IsFlat(p, cover.colour); }).pixels, kPixels / 100)
        << "the loading cover is still up";
    const Region black = Find(shot, [](const std::uint8_t* p) { return p[0] < 4 && p[1] < 4 && p[2] < 4; });
    EXPECT_LT(black.pixels, kPixels / 100);

    const Region sky = Find(shot, IsSky);
    const Region floor = Find(shot, [s = ShownColour(colours.floor)](const std::uint8_t* p) { return s.ShownBy(p); });
    const Region paint = Find(shot, [s = ShownColour(colours.paint)](const std::uint8_t* p) { return s.ShownBy(p); });
    const HoopInShot hoop(shot, colours);
    const Region& backboard = hoop.backboard;
    const Region& rim = hoop.rim;

    EXPECT_GT(sky.pixels, kPixels / 5);
    EXPECT_LT(sky.CentreY(), kHeight / 2.0) << "the sky is above";
    EXPECT_GT(floor.pixels, kPixels / 20);
    EXPECT_GT(floor.CentreY(), sky.CentreY()) << "the floor is below the sky";
    EXPECT_GT(paint.pixels, kPixels / 100); // the player stands in front of part of it
    EXPECT_GT(paint.CentreY(), kHeight / 2.0) << "the paint lies on the floor, in the lower half";

    EXPECT_GT(backboard.pixels, kPixels / 200);
    EXPECT_LT(backboard.CentreY(), floor.CentreY()) << "the backboard stands above the floor";
    EXPECT_GT(rim.pixels, 60);
    EXPECT_GE(rim.CentreX(), backboard.minX);
    EXPECT_LE(rim.CentreX(), backboard.maxX);
    EXPECT_GT(rim.CentreY(), backboard.CentreY()) << "the rim hangs at the foot of the backboard";
    EXPECT_LT(rim.CentreY(), backboard.maxY + (backboard.maxY - backboard.minY) / 2.0);

    ExpectTheActivePlayerWholeInTheLowerMiddle(shot, colours);
}

// The camera shows the first seated slot of the court: a save whose only player sits in slot k
// opens on that slot, and the player there stands as whole in the frame as on the first slot.
TEST_F(GameScreenshotTest, ThePlayerOnEachSlotOfTheFirstCourtStandsWholeInTheFrame) {
    const CourtColours colours;
    engine::MemoryPreferenceStore store;
    const std::string firstSessionCourts = FirstSessionCourts(store);
    for (int slot = 1; slot < 5; ++slot) {
        SCOPED_TRACE("slot " + std::to_string(slot));
        MoveTheStartingPlayerTo(store, firstSessionCourts, slot);
        GameInWindow windowed(store);
        windowed.StartUp();
        const Card_Player_SO* active = CalculatorHelper_SO::Instance().GetActivePlayer();
        ASSERT_TRUE(active && active->Slot());
        ASSERT_EQ(active->Slot()->Index(), slot) << "the game opens on the seated slot";
        const FrameImage shot = windowed.Shot();
        ExpectTheActivePlayerWholeInTheLowerMiddle(shot, colours);
    }
}

// The colour the court figure of a card gives one of its parts, as its template has it.
Color FigurePartColour(const Card_Player_SO& card, const std::string& part) {
    std::ifstream in(ShippedContent::AssetsRoot() / "objects" / (card.player_Template + ".json"));
    const nlohmann::json figure = nlohmann::json::parse(in, nullptr, false);
    if (figure.is_object())
        for (const nlohmann::json& model : figure.value("children", nlohmann::json::array()))
            for (const nlohmann::json& node : model.value("children", nlohmann::json::array()))
                if (node.value("name", "") == part) {
                    const auto& c = node["mesh"]["color"];
                    return {c[0].get<float>(), c[1].get<float>(), c[2].get<float>(), 1};
                }
    ADD_FAILURE() << "the figure " << card.player_Template << " has no " << part;
    return {};
}

// The two players a new game starts with wear their own cards' looks on the court: with the
// second one seated beside the first (as a save leaves it), the court view shows two jerseys of different colours, each
// where its slot stands.
TEST_F(GameScreenshotTest, TheTwoStartingPlayersWearTheirOwnLooksOnTheCourt) {
    engine::MemoryPreferenceStore store;
    nlohmann::json courts = nlohmann::json::parse(FirstSessionCourts(store));
    const Card_Player_SO& second = *AllPlayerCards_SO::Instance().PlayerCards()[FirstSessionManager::SecondPlayerPosition];
    ASSERT_EQ(second.lockStatus, LockStatus::UNLOCKED) << "a new game owns its second player too";
    courts["1"]["0"]["10"][1] = {{"1", second.Id()}, {"2", static_cast<int>(LockStatus::UNLOCKED)}};
    store.SetString(std::string(SaveManager::AllMapDataKey), courts.dump());
    store.Flush();
    GameInWindow windowed(store);
    windowed.StartUp();
    const Card_Player_SO* first = CalculatorHelper_SO::Instance().GetActivePlayer();
    ASSERT_TRUE(first && first->Slot());
    ASSERT_EQ(first->Id(), FirstSessionManager::FirstPlayerId);
    ASSERT_TRUE(second.Slot()) << "the second player sits on the next slot";

    const Color firstJersey = FigurePartColour(*first, "Body"), secondJersey = FigurePartColour(second, "Body");
    EXPECT_NE(firstJersey, secondJersey);
    EXPECT_NE(FigurePartColour(*first, "Head"), FigurePartColour(second, "Head")) << "the skin differs too";
    const FrameImage shot = windowed.Shot();
    shot.WritePng("court-figures.png");
    const Region firstShown = Find(shot, [s = ShownColour(firstJersey)](const std::uint8_t* p) { return s.ShownBy(p); });
    const Region secondShown = Find(shot, [s = ShownColour(secondJersey)](const std::uint8_t* p) { return s.ShownBy(p); });
    EXPECT_GT(firstShown.pixels, 5000) << "the active player in its jersey";
    EXPECT_NEAR(firstShown.CentreX(), kWidth / 2.0, kWidth * 0.08);
    EXPECT_GT(secondShown.pixels, 300) << "the second player in its own jersey, on the next slot";
    EXPECT_GT(std::abs(secondShown.CentreX() - firstShown.CentreX()), kWidth / 5.0) << "standing apart";
}

// A basket of the active player shows its amount over the hoop, in the money text's colour. The
// game's draws come from a seeded source, so the taps give the same baskets on every run.
TEST_F(GameScreenshotTest, ABasketShowsItsAmountOverTheHoop) {
    const CourtColours colours;
    engine::ResourceLoader content{ShippedContent::AssetsRoot()};
    const auto template_ = content.Load("objects/MoneyText");
    Color amount{};
    for (const auto& component : (*template_)["components"])
        if (component.value("type", "") == "WorldText") {
            const auto& c = component["color"];
            amount = {c[0].get<float>(), c[1].get<float>(), c[2].get<float>(), 1};
        }
    ASSERT_GT(amount.g, 0.5f) << "the money text is cash green";

    const SeededDraws draws(20261229);
    std::string taps;
    for (int i = 0; i < 40; ++i) taps += std::to_string(3.0 + i * 0.8) + " tap 270 650\n";
    engine::MemoryPreferenceStore store;
    {
        GameInWindow windowed(store, engine::input::InputScript::Parse(taps, "taps"));
        windowed.StartUp();
        bool scored = false;
        EventManager::OnBasket.Subscribe(&scored, [&scored](int) { scored = true; });
        for (int i = 0; i < 40 * 60 && !scored; ++i) windowed.Frame();
        EventManager::OnBasket.Unsubscribe(&scored);
        ASSERT_TRUE(scored) << "no basket in forty taps";
        for (int i = 0; i < 10; ++i) windowed.Frame(); // the amount rises clear of the rim
        const FrameImage shot = windowed.Shot();

        const HoopInShot hoop(shot, colours);
        ASSERT_GT(hoop.backboard.pixels, kPixels / 200) << "the hoop is out of sight";
        // Between the HUD's bars, whose cash-green marks are not the amount.
        const ScreenStyle& style = ScreenStyle::Instance();
        const int courtTop = static_cast<int>((style.frame.topBarHeight + style.frame.upperNavigationHeight) / 2);
        const int courtBottom = kHeight - static_cast<int>((style.frame.slotButtonsHeight + style.frame.lowerNavigationHeight) / 2);
        const Region text = Find(shot, [&](const std::uint8_t* p) {
            const long row = (p - shot.rgba.data()) / 4 / shot.width;
            return row >= courtTop && row < courtBottom && IsFlat(p, amount, 8);
        });
        EXPECT_GT(text.pixels, 150) << "no amount in the money text's colour";
        EXPECT_GE(text.CentreX(), hoop.backboard.minX) << "over the hoop";
        EXPECT_LE(text.CentreX(), hoop.backboard.maxX) << "over the hoop";
        EXPECT_LT(text.CentreY(), hoop.rim.CentreY()) << "above the rim";
        EXPECT_GT(text.minY, 0) << "whole in the frame";
        EXPECT_LT(text.maxX - text.minX, kWidth / 2) << "an amount, not a wash of green";
    }
}

} // namespace

namespace {

// The surface colour of a shipped floor model of the first court.
Color FloorSurface(int level) {
    engine::ResourceLoader content{ShippedContent::AssetsRoot()};
    const std::string scene = AllMaps_SO::Instance().Map_SOs().front()->sceneName;
    const auto model = content.Load("objects/" + scene + "/FLOOR/" + std::to_string(level));
    for (const auto& child : (*model)["children"])
        if (child.value("name", "") == "Surface") {
            const auto& c = child["mesh"]["color"];
            return {c[0].get<float>(), c[1].get<float>(), c[2].get<float>(), 1};
        }
    ADD_FAILURE() << "floor level " << level << " has no surface";
    return {};
}

} // namespace

// Upgrading the floor past its first level puts the next level's floor on the court: the floor's
// pixels change from the first level's colour to the second's.
TEST_F(GameScreenshotTest, AFloorLevelUpChangesTheFloorOnScreen) {
    ShippedContent::Use();
    const ShownColour before(FloorSurface(1)), after(FloorSurface(2));
    engine::MemoryPreferenceStore store;
    GameInWindow windowed(store);
    windowed.StartUp();
    const auto floorPixels = [](const FrameImage& shot, const ShownColour& colour) {
        return Find(shot, [&](const std::uint8_t* p) {
                   return (p - shot.rgba.data()) / 4 / shot.width > kHeight / 2 && colour.ShownBy(p);
               }).pixels;
    };
    const FrameImage first = windowed.Shot();

    Map_SO* court = CalculatorHelper_SO::Instance().GetActiveMap();
    ASSERT_TRUE(court);
    for (int i = 0; i < 40 && court->upgradeLevels.floorLevel.Value() < 2; ++i)
        EventManager::UpgradeMap(court, MapUpgradeType::FLOOR);
    ASSERT_EQ(court->upgradeLevels.floorLevel.Value(), 2);
    for (int i = 0; i < 10; ++i) windowed.Frame();
    UIEventManager::CloseCourtLevelUpPanel(); // its dim would cover the court
    for (int i = 0; i < 10; ++i) windowed.Frame();
    const FrameImage second = windowed.Shot();

    EXPECT_GT(floorPixels(first, before), kPixels / 20);
    EXPECT_LT(floorPixels(first, after), kPixels / 200);
    EXPECT_GT(floorPixels(second, after), kPixels / 20);
    EXPECT_LT(floorPixels(second, before), floorPixels(first, before) / 10) << "the first level's floor is gone";
}

namespace {

// A node's rectangle on the shot, in pixels from the top left.
struct ShotRect {
    int minX, maxX, minY, maxY;
    ShotRect(const engine::Scene& scene, const std::string& path) : minX(0), maxX(-1), minY(0), maxY(-1) {
        const engine::GameObject* node = scene.Find(path);
        const auto* rect = node ? node->GetComponent<engine::RectTransform>() : nullptr;
        if (!rect) {
            ADD_FAILURE() << "no " << path;
            return;
        }
        const engine::Vector2 centre = rect->ScreenCenter();
        const float k = scene.Find("UI/CourtsPanel")->GetComponent<engine::CanvasScaler>()->ScaleFactorFor({kWidth, kHeight});
        const engine::Vector2 half{rect->size().x * k / 2, rect->size().y * k / 2};
        minX = static_cast<int>(centre.x - half.x);
        maxX = static_cast<int>(centre.x + half.x);
        minY = static_cast<int>(kHeight - centre.y - half.y);
        maxY = static_cast<int>(kHeight - centre.y + half.y);
    }
    long Count(const FrameImage& shot, const std::function<bool(const std::uint8_t*)>& test) const {
        long n = 0;
        for (int y = std::max(minY, 0); y <= std::min(maxY, kHeight - 1); ++y)
            for (int x = std::max(minX, 0); x <= std::min(maxX, kWidth - 1); ++x) n += test(shot.Pixel(x, y));
        return n;
    }
};

} // namespace

// The courts list of a first session: the first court's card in the unlocked look, with its
// name and the "you are here" button; the second in the locked look, greyed, with its price on a
// disabled buy button and what it still needs listed under it.
TEST_F(GameScreenshotTest, TheCourtsListShowsTheUnlockedAndTheLockedLooks) {
    const ScreenStyle& style = ScreenStyle::Instance();
    engine::MemoryPreferenceStore store;
    GameInWindow windowed(store);
    windowed.StartUp();
    UIEventManager::OpenCourtsPanel(QueueType::Original);
    for (int i = 0; i < 30; ++i) windowed.Frame();
    const FrameImage shot = windowed.Shot();
    const engine::Scene& scene = windowed.game.host->scene();
    const std::string list = "UI/CourtsPanel/Viewport/Content/";
    const Color white{1, 1, 1, 1};

    const ShotRect first(scene, list + "Court0"), second(scene, list + "Court1");
    ASSERT_LT(first.maxY, second.minY) << "the cards follow each other down the list";
    // The cards lie on the card screens' navy in the house style's row colour.
    const Color card = style.palette.row;
    const auto panel = [&](const std::uint8_t* p) { return IsFlat(p, card); };
    EXPECT_GT(first.Count(shot, panel), (first.maxX - first.minX) * (first.maxY - first.minY) / 2);
    EXPECT_GT(second.Count(shot, panel), (second.maxX - second.minX) * (second.maxY - second.minY) / 2);

    const auto whiteText = [&](const std::uint8_t* p) { return IsTextOver(p, white, card); };
    EXPECT_GT(ShotRect(scene, list + "Court0/CourtName").Count(shot, whiteText), 60) << "the court's name";
    EXPECT_GT(ShotRect(scene, list + "Court0/GoToCourtButton").Count(shot, [&](const std::uint8_t* p) {
        return IsTextOver(p, style.palette.gold, Over(style.palette.row, style.palette.panel));
    }), 40) << "you are here";

    const ShotRect buy(scene, list + "Court1/BuyCourtButton");
    EXPECT_GT(buy.Count(shot, [&](const std::uint8_t* p) { return IsFlat(p, style.palette.disabled); }),
              (buy.maxX - buy.minX) * (buy.maxY - buy.minY) / 2)
        << "the buy button of a court whose requirements are not met is greyed";
    EXPECT_GT(ShotRect(scene, list + "Court1/CourtImage/LockIcon/Text").Count(shot, [](const std::uint8_t* p) {
        return p[0] > 220 && p[1] > 220 && p[2] > 220;
    }), 40) << "locked, in white type over the greyed art";
    EXPECT_GT(ShotRect(scene, list + "Court1/Requirements/Requirement0/Text").Count(shot, whiteText), 60)
        << "the first requirement but cash is listed";
}

// The DJ booster card, owned so that it can be started; none when the catalogue has no DJ.
Card_Booster_SO* OwnedDjCard() {
    for (Card_Booster_SO* card : AllBoosterCards_SO::Instance().BoosterCards())
        if (card->GetBoosterType() == BoosterType::DJ) {
            card->CardCount().SetValue(2);
            return card;
        }
    return nullptr;
}

// A court booster started on the shown court brings its prop onto the court: the DJ's speakers
// stand in view beside the hoop.
TEST_F(GameScreenshotTest, ACourtBoosterShowsItsPropOnTheCourt) {
    engine::MemoryPreferenceStore store;
    GameInWindow windowed(store);
    windowed.StartUp();
    Card_Booster_SO* dj = OwnedDjCard();
    ASSERT_TRUE(dj);
    Map_SO* court = CalculatorHelper_SO::Instance().GetActiveMap();
    ASSERT_TRUE(court);

    engine::ResourceLoader content{ShippedContent::AssetsRoot()};
    const auto prop = content.Load("objects/" + court->sceneName + "/" + dj->BoosterName());
    Color speaker{};
    for (const auto& node : (*prop)["children"][0]["children"])
        if (node.value("name", "") == "SpeakerLeft") {
            const auto& c = node["mesh"]["color"];
            speaker = {c[0].get<float>(), c[1].get<float>(), c[2].get<float>(), 1};
        }
    const ShownColour shownSpeaker(speaker);
    const auto speakers = [&](const FrameImage& shot) {
        return Find(shot, [&](const std::uint8_t* p) { return shownSpeaker.ShownBy(p); }).pixels;
    };
    const long before = speakers(windowed.Shot());

    EventManager::UseMapBooster(dj, court);
    for (int i = 0; i < 60; ++i) windowed.Frame();
    const FrameImage withProp = windowed.Shot();
    EXPECT_GT(speakers(withProp), before + 400) << "the DJ's speakers stand on the court";
    EXPECT_TRUE(windowed.game.host->scene().Find("DJ/Place/Figure")) << "with the DJ himself";
}

// The booster camera flies to a new prop: while it holds, the DJ's speakers fill far more of the
// window than from the court camera it glides back to, where the prop stays on the court.
TEST_F(GameScreenshotTest, ABoosterShotFramesItsPropAndGlidesBack) {
    engine::MemoryPreferenceStore store;
    GameInWindow windowed(store);
    windowed.StartUp();
    for (int i = 0; i < 60; ++i) windowed.Frame(); // past the quiet first second
    Card_Booster_SO* dj = OwnedDjCard();
    ASSERT_TRUE(dj);
    Map_SO* court = CalculatorHelper_SO::Instance().GetActiveMap();
    ASSERT_TRUE(court);
    const ShownColour shownSpeaker(Color{0.35f, 0.36f, 0.4f, 1});
    const auto speakers = [&](const FrameImage& shot) {
        return Find(shot, [&](const std::uint8_t* p) { return shownSpeaker.ShownBy(p); }).pixels;
    };
    const BoosterCameraManager* camera = windowed.game.host->scene().FindObjectOfType<BoosterCameraManager>();
    ASSERT_TRUE(camera);

    EventManager::UseMapBooster(dj, court);
    for (int i = 0; i < 120; ++i) windowed.Frame(); // the fly-in blend is over, the hold goes on
    ASSERT_TRUE(camera->IsActive());
    const long held = speakers(windowed.Shot());
    for (int i = 0; i < 240 && camera->IsActive(); ++i) windowed.Frame();
    ASSERT_FALSE(camera->IsActive()) << "the shot ends";
    for (int i = 0; i < 70; ++i) windowed.Frame(); // the brain's hand-back
    const long back = speakers(windowed.Shot());
    EXPECT_GT(back, 400) << "the prop stays on the court";
    EXPECT_GT(held, 3 * back) << "the shot frames the prop close up";
}

// The swipe mode brings the power bar to the court view's right edge, its green zone drawn where
// its rect says; the tap mode takes it away.
TEST_F(GameScreenshotTest, TheSwipeModeShowsThePowerBarAtTheRightEdge) {
    engine::MemoryPreferenceStore store;
    GameInWindow windowed(store);
    windowed.StartUp();
    for (int i = 0; i < 150; ++i) windowed.Frame(); // the green zone is laid out 2 s after the start
    // Green at the right edge under the top bars: the zone, not the crowd's green shirts further in
    // nor the store button's "free" tag above.
    const auto zone = [](const FrameImage& shot) {
        Region region;
        for (int y = shot.height * 15 / 100; y < shot.height; ++y)
            for (int x = shot.width * 9 / 10; x < shot.width; ++x)
                if (const std::uint8_t* p = shot.Pixel(x, y); p[1] > 150 && p[0] < 110 && p[2] < 130) {
                    ++region.pixels;
                    region.sumX += x;
                    region.sumY += y;
                    region.minX = std::min(region.minX, x);
                }
        return region;
    };
    EXPECT_EQ(zone(windowed.Shot()).pixels, 0) << "no bar in the tap mode";

    InputControlSwitch::Choose(InputControlType::Swipe);
    for (int i = 0; i < 3; ++i) windowed.Frame();
    const FrameImage shot = windowed.Shot();
    const Region drawn = zone(shot);
    const SwipeBarUI* bar = windowed.game.host->scene().FindObjectOfType<SwipeBarUI>();
    ASSERT_TRUE(bar);
    const engine::RectTransform& rect = *bar->greenAreaImage.Get();
    const engine::Vector2 centre = rect.ScreenCenter();
    EXPECT_GT(drawn.pixels, 400);
    EXPECT_NEAR(drawn.CentreX(), centre.x, 3);
    EXPECT_NEAR(drawn.CentreY(), shot.height - centre.y, 3) << "where its rect says";
    InputControlSwitch::Choose(InputControlType::Tap);
    for (int i = 0; i < 3; ++i) windowed.Frame();
    EXPECT_EQ(zone(windowed.Shot()).pixels, 0) << "gone again in the tap mode";
}

// A main panel takes the navigation bars away, so the lower bar's orange Overview button is not
// drawn over it, and gives them back when it closes.
TEST_F(GameScreenshotTest, AMainPanelHidesTheNavigationBarsUntilItCloses) {
    engine::MemoryPreferenceStore store;
    GameInWindow windowed(store);
    windowed.StartUp();
    for (int i = 0; i < 30; ++i) windowed.Frame();
    const auto lowerBarOrange = [](const FrameImage& shot) {
        long count = 0;
        for (int y = shot.height * 9 / 10; y < shot.height; ++y)
            for (int x = shot.width * 3 / 4; x < shot.width; ++x)
                if (qvtest::HueOf(shot.Pixel(x, y)) == qvtest::Hue::Orange) ++count;
        return count;
    };
    ASSERT_GT(lowerBarOrange(windowed.Shot()), 2000) << "the Overview button in the lower bar";
    UIEventManager::OpenCourtsPanel(QueueType::Original);
    for (int i = 0; i < 30; ++i) windowed.Frame();
    EXPECT_LT(lowerBarOrange(windowed.Shot()), 200) << "the bar is away under the courts list";
    UIEventManager::CloseCourtsPanel();
    for (int i = 0; i < 30; ++i) windowed.Frame();
    EXPECT_GT(lowerBarOrange(windowed.Shot()), 2000) << "and back after it";
}

TEST_F(GameScreenshotTest, ASwipeDrawsTheFingersTrailOnTheCourt) {
    engine::MemoryPreferenceStore store;
    GameInWindow windowed(store, engine::input::InputScript::Parse("5.0 swipe 270 250 270 750 0.8\n", "swipe"));
    windowed.StartUp();
    InputControlSwitch::Choose(InputControlType::Swipe);
    const DrawLine* line = windowed.game.host->scene().FindObjectOfType<DrawLine>();
    ASSERT_TRUE(line);
    const ShownColour shownTrail(Color{0.6f, 0.95f, 1, 1});
    const auto trailPixels = [&](const FrameImage& shot) {
        return Find(shot, [&](const std::uint8_t* p) { return shownTrail.ShownBy(p); }).pixels;
    };
    while (engine::Time::time() < 4.9) windowed.Frame();
    const long before = trailPixels(windowed.Shot());
    while (engine::Time::time() < 5.5) windowed.Frame();
    const FrameImage during = windowed.Shot();
    ASSERT_TRUE(line->Trail()) << "the trail is made when the finger goes down";
    EXPECT_GT(trailPixels(during), before + 150) << "the trail follows the finger up the court";
}
