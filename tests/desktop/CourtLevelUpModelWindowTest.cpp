// The court level-up popup in the game's window: its view shows the part's model, the new floor
// alone or the old and new hoop side by side, and with no model to show the view stays empty.
#include "DesktopTestSupport.h"
#include "GameWindow.h"
#include "NodeBox.h"
#include "PixelHue.h"

#include "core/data/Map_SO.h"
#include "core/data/ShippedContent.h"
#include "core/events/EventManager.h"
#include "core/events/UIEventManager.h"
#include "economy/queries/CalculatorHelper_SO.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/desktop/DesktopSession.h"
#include "engine/desktop/UiPainter.h"
#include "engine/store/MemoryPreferenceStore.h"
#include "tests/host/HeadlessGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

using engine::desktop::FrameImage;

using qvtest::HueNear;

// The street court's authored colours, as hues.
constexpr float kStreetFloorTeal = 189;
constexpr float kStreetHoopPadRed = 5;

class CourtLevelUpModelWindowTest : public qvtest::DesktopTest {
protected:
    void SetUp() override {
        DesktopTest::SetUp();
        if (IsSkipped()) return;
        ShippedContent::Use();
        game = std::make_unique<HeadlessGame>(store);
        session = qvtest::OpenGameWindow(*game, painter);
        painter.SetRenderTextures(&session->renderTextures());
        game->StartUp();
        for (int i = 0; i < 3 * 60; ++i) Frame(); // past the loading cover
        view = game->host->scene().Find("UI/CourtLevelUpPanel/Card/ModelView");
    }
    void TearDown() override {
        session.reset();
        game.reset();
    }
    void Frame() {
        session->PollEvents();
        game->Frame();
    }
    Map_SO& Court() { return *CalculatorHelper_SO::Instance().GetActiveMap(); }
    void RiseTo(MapUpgradeType kind, int level) {
        Court().upgradeLevels.GetLevelByUpgradeType(kind)->SetValue(level);
        EventManager::MapUpgradeLevelUp(&Court(), kind);
    }
    FrameImage Shot() {
        for (int i = 0; i < 40; ++i) Frame(); // the popup opens, the models arrive and finish their entrance
        session->CaptureNextFrame();
        Frame();
        return session->lastCapture().value_or(FrameImage{});
    }
    long InBox(const FrameImage& image, qvtest::Box box, float hue) const {
        return qvtest::CountIn(image, box, [hue](const std::uint8_t* p) { return HueNear(p, hue); });
    }

    engine::MemoryPreferenceStore store;
    std::unique_ptr<HeadlessGame> game;
    engine::UiPainter painter;
    std::unique_ptr<engine::desktop::DesktopSession> session;
    engine::GameObject* view = nullptr;
};

TEST_F(CourtLevelUpModelWindowTest, TheFloorsNewLevelStandsInThePopupsView) {
    ASSERT_EQ(Court().sceneName, "Court_Street");
    ASSERT_NE(view, nullptr);
    RiseTo(MapUpgradeType::FLOOR, 4);
    const FrameImage shot = Shot();
    ASSERT_EQ(shot.width, 540);
    shot.WritePng("court-level-up-floor.png");
    const qvtest::Box box = qvtest::BoxOf(*view);
    EXPECT_GT(InBox(shot, box, kStreetFloorTeal), 3000) << "the floor's teal in the view";
    UIEventManager::CloseCourtLevelUpPanel();

    RiseTo(MapUpgradeType::FLOOR, 99); // no such model: the popup shows its texts and an empty view
    const FrameImage empty = Shot();
    EXPECT_LT(InBox(empty, box, kStreetFloorTeal), 200);
}

TEST_F(CourtLevelUpModelWindowTest, TheOldAndTheNewHoopStandSideBySide) {
    ASSERT_NE(view, nullptr);
    RiseTo(MapUpgradeType::HOOP, 4);
    const FrameImage shot = Shot();
    shot.WritePng("court-level-up-hoop.png");
    const qvtest::Box box = qvtest::BoxOf(*view);
    const int middle = (box.x0 + box.x1) / 2;
    qvtest::Box left = box, right = box;
    left.x1 = middle;
    right.x0 = middle;
    EXPECT_GT(InBox(shot, left, kStreetHoopPadRed), 300) << "the old hoop on the left";
    EXPECT_GT(InBox(shot, right, kStreetHoopPadRed), 300) << "the new hoop on the right";
}

} // namespace
