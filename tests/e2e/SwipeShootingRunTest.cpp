// Swipe shooting in the real game: once the swipe mode is chosen, a swipe is the shot, its aim
// decides where the ball goes, and the finger's trail is drawn while it moves.
#include "tests/host/HeadlessGame.h"

#include "core/data/Card_Player_SO.h"
#include "core/data/Slot_SO.h"
#include "core/events/EventManager.h"
#include "core/save/SaveManager.h"
#include "court/ball/HoopManager.h"
#include "court/input/DrawLine.h"
#include "court/input/InputControlSwitch.h"
#include "engine/camera/Camera.h"
#include "engine/core/Screen.h"
#include "engine/core/TrailPoints.h"
#include "engine/input/InputScript.h"
#include "engine/platform/Random.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace {

struct Shot {
    bool accurate = false;
    bool scored = false;
    bool ended = false;
};

// Every draw of the game gives the same value while it lives: no shot is critical (a critical
// ball flies into the basket whatever the swipe), and every ball spins alike, so that a swipe's
// aim alone decides each shot.
struct SteadyDraws final : engine::IRandomSource {
    static constexpr float kValue = 0.7f;
    engine::IRandomSource* previous = engine::Random::SetSource(this);
    ~SteadyDraws() override { engine::Random::SetSource(previous); }
    float Value() override { return kValue; }
    float Range(float min, float max) override { return min + (max - min) * kValue; }
    int Range(int min, int max) override {
        return max <= min ? min : min + static_cast<int>(std::floor(kValue * static_cast<float>(max - min)));
    }
};

// The game's swipe shots as they start and end.
struct ShotLog {
    std::vector<Shot> shots;
    ShotLog() {
        EventManager::OnIsAccurateShoot.Subscribe(this, [this](bool accurate) { shots.push_back({accurate}); });
        EventManager::OnBasket.Subscribe(this, [this](int) { Ended(true); });
        EventManager::OnMissedBasket.Subscribe(this, [this](int) { Ended(false); });
    }
    ~ShotLog() {
        EventManager::OnIsAccurateShoot.Unsubscribe(this);
        EventManager::OnBasket.Unsubscribe(this);
        EventManager::OnMissedBasket.Unsubscribe(this);
    }
    ShotLog(const ShotLog&) = delete;
    ShotLog& operator=(const ShotLog&) = delete;
    void Ended(bool scored) {
        if (!shots.empty() && !shots.back().ended) shots.back() = {shots.back().accurate, scored, true};
    }
};

// Where the hoop's aim point shows in the 540 x 960 window (pixels from the bottom left) while the
// court is seen from each slot of the first court.
std::array<engine::Vector3, 5> HoopOnScreenFromEverySlot() {
    engine::MemoryPreferenceStore store;
    HeadlessGame game{store};
    game.StartUp();
    std::array<engine::Vector3, 5> seen{};
    for (int slot = 0; slot < 5; ++slot) {
        EventManager::SwitchActiveSlot(slot);
        for (int i = 0; i < 90; ++i) game.Frame();
        const engine::camera::Camera* camera = engine::camera::Camera::Main(game.host->scene());
        const HoopManager* hoop = game.host->scene().FindObjectOfType<HoopManager>();
        if (!camera || !hoop) {
            ADD_FAILURE() << "the first court shows no hoop";
            return seen;
        }
        seen[static_cast<std::size_t>(slot)] = camera->WorldToScreenPoint(hoop->GetThrowTargetPosition());
    }
    return seen;
}

// A store whose first court has its starting player on the given slot, as a first session and a
// move of the card leave it.
void SaveTheStartingPlayerOn(engine::MemoryPreferenceStore& store, int slot) {
    {
        HeadlessGame first{store};
        first.StartUp();
        for (int i = 0; i < 60; ++i) first.Frame();
        first.host->Quit();
    }
    const std::string key(SaveManager::AllMapDataKey);
    nlohmann::json courts = nlohmann::json::parse(store.GetString(key, "{}"));
    nlohmann::json& seats = courts["1"]["0"]["10"];
    ASSERT_TRUE(seats.is_array() && seats.size() == 5) << courts.dump();
    const int seated = seats[0]["1"].get<int>();
    constexpr int kUnlocked = static_cast<int>(LockStatus::UNLOCKED);
    seats[0] = {{"1", -1}, {"2", kUnlocked}};
    seats[slot] = {{"1", seated}, {"2", kUnlocked}};
    store.SetString(key, courts.dump());
    store.Flush();
}

// From whichever slot the court is seen, a swipe straight up that ends on the hoop as the window
// shows it scores, and the same swipe well beside the hoop misses.
TEST(SwipeShootingRun, ASwipeOntoTheHoopScoresFromEverySlotAndOneBesideItMisses) {
    engine::Screen::SetSize(540, 960);
    const SteadyDraws draws;
    const std::array<engine::Vector3, 5> hoops = HoopOnScreenFromEverySlot();
    for (int slot = 0; slot < 5; ++slot) {
        SCOPED_TRACE("slot " + std::to_string(slot));
        const engine::Vector3 hoop = hoops[static_cast<std::size_t>(slot)];
        ASSERT_TRUE(hoop.z > 0 && hoop.x > 60 && hoop.x < 480 && hoop.y > 400 && hoop.y < 900)
            << "the hoop shows in the window: " << hoop.x << ", " << hoop.y;
        // The swipes start above the lower bar, whose buttons take the fingers that go down on them.
        const int x = static_cast<int>(std::lround(hoop.x)), y = static_cast<int>(std::lround(hoop.y));
        const int beside = x < 270 ? 520 : 20; // at the window's far side from the hoop
        const std::string script = "8.0 swipe " + std::to_string(x) + " 240 " + std::to_string(x) + " " +
                                   std::to_string(y) + " 0.15\n10.0 swipe " + std::to_string(beside) + " 240 " +
                                   std::to_string(beside) + " " + std::to_string(y) + " 0.15\n";
        engine::MemoryPreferenceStore store;
        ASSERT_NO_FATAL_FAILURE(SaveTheStartingPlayerOn(store, slot));
        HeadlessGame game{store};
        game.Create(engine::input::InputScript::Parse(script, "swipes of slot " + std::to_string(slot)));
        int frames = game.StartUp();
        for (; frames < 60 * 7; ++frames) game.Frame();
        ASSERT_TRUE(HeadlessGame::SeatedPlayer());
        InputControlSwitch::Choose(InputControlType::Swipe);
        ASSERT_EQ(EventManager::GetActiveSlot()->Index(), slot) << "the game opens on the seated slot";
        const engine::Vector3 shown = engine::camera::Camera::Main(game.host->scene())
                                          ->WorldToScreenPoint(game.host->scene().FindObjectOfType<HoopManager>()->GetThrowTargetPosition());
        EXPECT_NEAR(shown.x, x, 40) << "the first swipe ends on the hoop as this game shows it";
        EXPECT_NEAR(shown.y, y, 40);

        const ShotLog log;
        for (; frames < 60 * 13; ++frames) game.Frame();
        ASSERT_EQ(log.shots.size(), 2u) << script;
        EXPECT_TRUE(log.shots[0].accurate && log.shots[0].scored) << "the swipe onto the hoop";
        EXPECT_TRUE(log.shots[1].ended && !log.shots[1].accurate && !log.shots[1].scored) << "the swipe beside it";
    }
}

TEST(SwipeShootingRun, TheSwipeAimsTheShotAndItsTrailIsDrawn) {
    const SteadyDraws draws;
    engine::MemoryPreferenceStore store;
    HeadlessGame game{store};
    game.Create(engine::input::InputScript::Load(std::string(QV_TEST_FIXTURES) + "/e2e/swipe-shot.script"));
    game.StartUp();
    InputControlSwitch::Choose(InputControlType::Swipe);
    DrawLine* line = game.host->scene().FindObjectOfType<DrawLine>();
    ASSERT_NE(line, nullptr);

    const ShotLog log;
    std::size_t longestTrail = 0;
    for (int i = 0; i < 60 * 15; ++i) {
        game.Frame();
        if (line->Trail()) longestTrail = std::max(longestTrail, line->Trail()->Points().size());
    }

    const std::vector<Shot>& shots = log.shots;
    ASSERT_EQ(shots.size(), 3u) << "one shot a swipe, none from the taps of the swipes' starts";
    EXPECT_TRUE(shots[0].accurate && shots[0].scored) << "the swipe onto the hoop";
    EXPECT_FALSE(shots[1].accurate || shots[1].scored) << "the swipe beside it";
    EXPECT_FALSE(shots[2].accurate || shots[2].scored) << "the swipe far too short";
    EXPECT_GE(longestTrail, 4u) << "the trail follows the finger through the swipe";
    ASSERT_NE(line->Trail(), nullptr);
    EXPECT_TRUE(line->Trail()->Points().empty()) << "the trail fades after the finger lifts";
}

TEST(SwipeShootingRun, CameraMovesPauseTheTrailAndTheTapModeStopsIt) {
    engine::MemoryPreferenceStore store;
    HeadlessGame game{store};
    game.StartUp();
    DrawLine* line = game.host->scene().FindObjectOfType<DrawLine>();
    ASSERT_NE(line, nullptr);
    EXPECT_FALSE(line->IsDrawing()) << "a run starts in the tap mode";
    const auto runFor = [&game](float seconds) {
        for (float t = 0; t < seconds; t += HeadlessGame::kFrame) game.Frame();
    };

    InputControlSwitch::Choose(InputControlType::Swipe);
    EXPECT_TRUE(line->IsDrawing());
    EventManager::CameraSwitching();
    EXPECT_FALSE(line->IsDrawing());
    EventManager::CameraSwitched();
    runFor(0.65f);
    EXPECT_FALSE(line->IsDrawing()) << "still within the pause after the move";
    runFor(0.2f);
    EXPECT_TRUE(line->IsDrawing());

    EventManager::CameraSwitched();
    InputControlSwitch::Choose(InputControlType::Tap);
    EXPECT_FALSE(line->IsDrawing());
    runFor(1.0f);
    EXPECT_FALSE(line->IsDrawing()) << "a camera move's end does not bring the trail back in the tap mode";
    EventManager::CameraSwitched();
    runFor(1.0f);
    EXPECT_FALSE(line->IsDrawing());
}

} // namespace
