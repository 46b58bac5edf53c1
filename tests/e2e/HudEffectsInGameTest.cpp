// The running game answers the HUD effects' requests: a money request flies its coins over the
// screens and the coin layer hides again; a full screen's background request shows the background.
#include "tests/host/HeadlessGame.h"

#include "core/events/UIEventManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "ui/shell/hud/MoneyAnimationController.h"

#include <gtest/gtest.h>

namespace {

// The store is declared before the game that is built on it, so it is constructed first and
// destroyed last. Start-up runs in the constructor, so each test body begins with a started game.
struct HudEffectsInGame : ::testing::Test {
    engine::MemoryPreferenceStore store;
    HeadlessGame game{store};
    HudEffectsInGame() { game.StartUp(); }
    // A path that finds no node counts as hidden, so only a true result also proves that the node
    // exists.
    bool CanvasShown(const char* path) {
        const engine::GameObject* node = game.host->scene().Find(path);
        return node && node->GetComponent<engine::Canvas>()->enabled();
    }
};

TEST_F(HudEffectsInGame, AMoneyRequestFliesEightCoinsAndTheLayerHidesAfterTheLast) {
    const engine::GameObject* layer = game.host->scene().Find("UI/MoneyAnimation");
    ASSERT_NE(layer, nullptr);
    const auto& coins = *layer->GetComponent<MoneyAnimationController>();
    EXPECT_FALSE(CanvasShown("UI/MoneyAnimation"));
    UIEventManager::AnimateMoney(false);
    // The count is sampled after every frame and its peak kept, since coins that have landed no
    // longer count; the peak must equal one request's coins exactly.
    int most = 0;
    for (int i = 0; i < 30; ++i) {
        game.Frame();
        most = std::max(most, coins.ActiveGoCount());
    }
    EXPECT_EQ(most, MoneyAnimationController::kCoinsPerRequest);
    EXPECT_TRUE(CanvasShown("UI/MoneyAnimation"));
    for (int i = 0; i < 30; ++i) game.Frame();
    EXPECT_EQ(coins.ActiveGoCount(), 0);
    EXPECT_FALSE(CanvasShown("UI/MoneyAnimation"));
}

TEST_F(HudEffectsInGame, TheScrollingBackgroundFollowsItsShowAndCloseRequests) {
    EXPECT_FALSE(CanvasShown("UI/ScrollingBackground"));
    UIEventManager::ShowScrollingBackground(engine::Color{0.2f, 0.3f, 0.9f, 1}, ScrollingBackgroundType::OfflineEarnings);
    // No frame is run between a request and its check, so showing and closing must both take
    // effect within the call itself.
    EXPECT_TRUE(CanvasShown("UI/ScrollingBackground"));
    UIEventManager::CloseScrollingBackground();
    EXPECT_FALSE(CanvasShown("UI/ScrollingBackground"));
}

} // namespace
