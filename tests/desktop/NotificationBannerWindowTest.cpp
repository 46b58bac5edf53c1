// Local notifications in the game's window: the start-up writes the schedule to the data folder in
// translated words, and a notification that falls due while the game runs shows as a banner under
// the top bar for a few seconds, without stopping the game.
#include "DesktopTestSupport.h"
#include "GameWindow.h"

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/desktop/DesktopSession.h"
#include "engine/desktop/UiPainter.h"
#include "engine/services/LocalNotificationScheduler.h"
#include "engine/store/MemoryPreferenceStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "services/ServicesPlatform.h"
#include "tests/host/HeadlessGame.h"
#include "tests/support/TempDir.h"
#include "ui/shell/NotificationBanner.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <memory>

namespace {

constexpr const char* kBanner = "UI/NotificationBanner";

class NotificationBannerWindowTest : public qvtest::DesktopTest {
protected:
    void TearDown() override {
        session.reset();
        game.reset();
        engine::Time::SetTimeScale(1);
    }
    void Frame() {
        session->PollEvents();
        game->Frame();
    }
    engine::desktop::FrameImage Shot() {
        session->CaptureNextFrame();
        Frame();
        EXPECT_TRUE(session->lastCapture().has_value());
        return session->lastCapture().value_or(engine::desktop::FrameImage{});
    }
    bool BannerShown() { return game->host->scene().Find(kBanner)->GetComponent<engine::Canvas>()->enabled(); }
    // Pixels in the strip's box brighter than its dark ground: the written words.
    int BrightPixelsInStrip(const engine::desktop::FrameImage& image) {
        const auto* strip = game->host->scene().Find("UI/NotificationBanner/Strip")->GetComponent<engine::RectTransform>();
        const engine::Vector2 centre = strip->ScreenCenter();
        int bright = 0;
        for (int y = 960 - static_cast<int>(centre.y) - 50; y < 960 - static_cast<int>(centre.y) + 50; ++y)
            for (int x = static_cast<int>(centre.x) - 240; x < static_cast<int>(centre.x) + 240; ++x) {
                const std::uint8_t* p = image.Pixel(x, y);
                if (p[0] + p[1] + p[2] > 450) ++bright;
            }
        return bright;
    }

    qvtest::TempDir dataFolder;
    engine::LocalNotificationScheduler scheduler{dataFolder.Path()};
    ServicesPlatform platform;
    ServicesPlatform::Installation installed{&platform};
    engine::MemoryPreferenceStore store;
    std::unique_ptr<HeadlessGame> game;
    engine::UiPainter painter;
    std::unique_ptr<engine::desktop::DesktopSession> session;
};

TEST_F(NotificationBannerWindowTest, TheStartWritesTheScheduleAndADueNotificationShowsAsABanner) {
    platform.notifications = &scheduler;
    platform.privacyLawApplies = false;
    game = std::make_unique<HeadlessGame>(store);
    session = qvtest::OpenGameWindow(*game, painter);
    game->StartUp();
    for (int i = 0; i < 60; ++i) Frame();

    // The test clock starts at midnight: of the rebuild's reminders, the claim rewards from 10:00 on.
    std::ifstream file(scheduler.FilePath());
    const nlohmann::json schedule = nlohmann::json::parse(file);
    ASSERT_FALSE(schedule["notifications"].empty());
    for (const auto& n : schedule["notifications"]) {
        EXPECT_EQ(n["title"].get<std::string>().find("NOTIF_"), std::string::npos) << "a key, not its words";
        EXPECT_FALSE(n["body"].get<std::string>().empty());
    }
    EXPECT_FALSE(BannerShown());

    scheduler.Schedule("Your free pack is ready", "Open it now and find a new player for your team.",
                       game->clock.UtcNow().AddSeconds(1), "");
    for (int i = 0; i < 90; ++i) Frame(); // past its fire time
    ASSERT_TRUE(BannerShown());
    EXPECT_GT(engine::Time::timeScale(), 0.99f) << "the game goes on under the banner";
    const engine::desktop::FrameImage image = Shot();
    // Words on a dark strip: some bright pixels, most of the box dark (the court behind is bright).
    const int bright = BrightPixelsInStrip(image);
    EXPECT_GT(bright, 300) << "the title and text are written on the strip";
    EXPECT_LT(bright, 480 * 100 / 5) << "the strip covers the court";
    const auto* strip = game->host->scene().Find("UI/NotificationBanner/Strip")->GetComponent<engine::RectTransform>();
    const std::uint8_t* ground = image.Pixel(static_cast<int>(strip->ScreenCenter().x) - 245, 960 - static_cast<int>(strip->ScreenCenter().y));
    EXPECT_LT(ground[0] + ground[1] + ground[2], 120) << "the strip's dark ground";
    EXPECT_GT(ground[2], ground[0]);

    // Shown once: taken off the schedule, and gone after its few seconds.
    for (int i = 0; i < static_cast<int>(NotificationBanner::kShownSeconds * 60) + 30; ++i) Frame();
    EXPECT_FALSE(BannerShown());
    const nlohmann::json after = nlohmann::json::parse(std::ifstream(scheduler.FilePath()));
    EXPECT_EQ(after["notifications"].size(), schedule["notifications"].size());
}

} // namespace
