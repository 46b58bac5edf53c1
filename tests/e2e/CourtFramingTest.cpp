// The court as the player sees it in the running game: on every slot of every court the active
// player stands whole (feet to raised hands) in the lower middle of the portrait frame, seen from
// behind with the hoop above it, and the money-text point shows below the top bar.
#include "tests/host/HeadlessGame.h"

#include "core/data/AllMaps_SO.h"
#include "core/events/EventManager.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using engine::Vector3;

// The figure as it can stand: 2.3 m high with its hands raised in a shot, 0.5 m to either side,
// the ball held 0.6 m in front of it.
constexpr float kFigureHeight = 2.3f, kFigureHalfWidth = 0.5f, kBallReach = 0.6f;

struct Box {
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    void Add(Vector3 p) {
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
};

TEST(CourtFraming, TheActivePlayerStandsWholeInTheLowerMiddleOnEverySlotOfEveryCourt) {
    engine::Screen::SetSize(540, 960);
    engine::MemoryPreferenceStore store;
    HeadlessGame game(store);
    game.StartUp();
    const float w = 540, h = 960;
    const int courts = static_cast<int>(AllMaps_SO::Instance().Map_SOs().size());
    for (int court = 0; court < courts; ++court) {
        EventManager::LoadMap(court);
        // A court's first visit plays its unlock sequence first.
        for (int i = 0; i < 60 * 11; ++i) game.Frame();
        for (int slot = 0; slot < 5; ++slot) {
            EventManager::SwitchActiveSlot(slot);
            for (int i = 0; i < 90; ++i) game.Frame();
            const std::string where = "court " + std::to_string(court) + " slot " + std::to_string(slot);
            const engine::camera::Camera* camera = engine::camera::Camera::Main(game.host->scene());
            ASSERT_TRUE(camera) << where;
            const engine::GameObject* place = game.host->scene().Find("SlotPositions/Slot" + std::to_string(slot));
            ASSERT_TRUE(place) << where;
            const Vector3 feet = place->WorldPosition();
            const Vector3 forward = (Vector3{1, 0, 0} - Vector3{feet.x, 0, feet.z}).Normalized();
            const Vector3 side{-forward.z, 0, forward.x};
            Box figure;
            for (float up : {0.0f, kFigureHeight})
                for (float across : {-kFigureHalfWidth, kFigureHalfWidth})
                    for (float along : {-kFigureHalfWidth, kBallReach}) {
                        const Vector3 corner = feet + Vector3{0, up, 0} + side * across + forward * along;
                        const Vector3 seen = camera->WorldToScreenPoint(corner);
                        ASSERT_GT(seen.z, 0) << where << ": the figure is behind the camera";
                        figure.Add(seen);
                    }
            EXPECT_GT(figure.minX, 0.1f * w) << where;
            EXPECT_LT(figure.maxX, 0.9f * w) << where;
            EXPECT_NEAR((figure.minX + figure.maxX) / 2, w / 2, 0.08f * w) << where << ": in the middle";
            EXPECT_GT(figure.minY, 0.15f * h) << where << ": the feet above the lower bars";
            EXPECT_LT(figure.maxY, 0.62f * h) << where << ": the raised hands in the lower part";
            EXPECT_GT(figure.maxY - figure.minY, 0.25f * h) << where << ": large enough to read";

            const Vector3 rim = camera->WorldToScreenPoint({1.04f, 3.25f, 0});
            EXPECT_GT(rim.y, figure.maxY) << where << ": the hoop above the player";
            EXPECT_NEAR(rim.x, w / 2, 0.12f * w) << where << ": behind the ball";
            const Vector3 money = camera->WorldToScreenPoint({1, 4.9f, 0});
            EXPECT_LT(money.y, 0.85f * h) << where << ": the money text under the top bar";
        }
    }
}

} // namespace
