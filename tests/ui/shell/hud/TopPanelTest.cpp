// The top bar in the real game scene: its totals, level texts, themes and touch input.
#include "tests/host/HeadlessGame.h"

#include "core/data/CurrencyManager_SO.h"
#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/events/EventManager.h"
#include "core/events/UIEventManager.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/shell/hud/TopPanel.h"
#include "ui/shell/hud/UpperNavigationPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The store is declared before the game built on it, so it also outlives the game when the fixture
// is taken down.
struct TopPanelTest : ::testing::Test {
    engine::MemoryPreferenceStore store;
    HeadlessGame game{store};

    void SetUp() override { game.StartUp(); }

    // The result of the lookup is used unchecked, here and in the helpers below, so the node paths
    // have to match those of the real scene.
    TopPanel& Bar() { return *game.host->scene().Find("UI/TopPanel")->GetComponent<TopPanel>(); }
    const engine::Text& TextAt(const char* path) {
        return *game.host->scene().Find(std::string("UI/TopPanel/Bar/") + path)->GetComponent<engine::Text>();
    }
    bool BackgroundOn() { return game.host->scene().Find("UI/TopPanel/Bar/Background")->activeSelf(); }
    // Touch is read from the raycaster alone, which lets a test tell a bar that ignores taps from
    // one that is hidden.
    bool Touchable(Panel_Base& panel) { return panel.gameObject().GetComponent<engine::GraphicRaycaster>()->enabled(); }
};

TEST_F(TopPanelTest, IsOpenFromStartUpWithTheTotalsAndTheLevel) {
    TopPanel& bar = Bar();
    EXPECT_TRUE(bar.IsOpen);
    EXPECT_TRUE(bar.gameObject().GetComponent<engine::Canvas>()->IsShown());
    // The expected name comes from the same tier object and not from a literal, so the check holds
    // in whatever language the game starts.
    EXPECT_EQ(TextAt("LevelText").text(), GlobalVariablesHolder_SO::Instance().fame.CurrentTier().LocalizedName());
    const auto& fame = GlobalVariablesHolder_SO::Instance().fame;
    EXPECT_EQ(TextAt("SubLevelText").text(), std::to_string(fame.subLevel) + " / " + std::to_string(fame.maxSubLevel()));
}

TEST_F(TopPanelTest, TotalsAreRewrittenOnlyOnceMoreThanAFifthOfASecondHasGathered) {
    TopPanel& bar = Bar();
    bar.Tick(1); // a refresh now, so the count starts at 0
    auto& currency = CurrencyManager_SO::Instance();
    currency.CurrencyHolder().totalCash.SetValue(12400);
    currency.CurrencyHolder().totalGold.SetValue(35);
    bar.Tick(0.1f);
    bar.Tick(0.1f); // 0.2 s exactly: not above the interval
    EXPECT_NE(TextAt("MoneyText").text(), "12.4 K");
    // The gathered time is now 0.21 s, above the 0.2 s interval, so this tick writes both totals.
    bar.Tick(0.01f);
    EXPECT_EQ(TextAt("MoneyText").text(), "12.4 K");
    EXPECT_EQ(TextAt("GoldText").text(), "35");
    currency.CurrencyHolder().totalCash.SetValue(0);
    // Only 0.15 s have gathered since the rewrite. Had the earlier 0.21 s been kept, this tick
    // would already write the zero.
    bar.Tick(0.15f);
    EXPECT_EQ(TextAt("MoneyText").text(), "12.4 K") << "the count restarted at the rewrite";
}

TEST_F(TopPanelTest, XpBarFillsWithTheXpOfTheCurrentLevel) {
    auto& globals = GlobalVariablesHolder_SO::Instance();
    globals.XPRequiredForNextLevel.SetValue(40);
    globals.XPGainedInCurrentLevel.SetValue(10);
    // 10 of 40 XP is a fill of 0.25, expected after a tick that adds nothing to the time gathered
    // for the totals.
    Bar().Tick(0);
    EXPECT_FLOAT_EQ(game.host->scene().Find("UI/TopPanel/Bar/XpBar/Fill")->GetComponent<engine::Image>()->fillAmount(),
                    0.25f);
}

TEST_F(TopPanelTest, ThemesAndTheThemeRememberedBeforeDontShow) {
    TopPanel& bar = Bar();
    const engine::Color white = bar.whiteFontColor, black = bar.blackFontColor;
    // One request and the look expected after it. The DontShow rows repeat the background and font
    // of the row before, because hiding leaves both as they were.
    struct Step {
        TopInfoMenuTheme request;
        bool open, background;
        engine::Color font;
    };
    using T = TopInfoMenuTheme;
    // A full panel hides the bar twice over; coming back restores the look from before the first.
    const std::vector<Step> steps = {
        {T::BlackFontNoBG, true, false, black},
        {T::DontShow, false, false, black},
        {T::DontShow, false, false, black},
        {T::LastThemeStateBeforeDontShow, true, false, black},
        {T::WhiteFontNoBG, true, false, white},
        {T::Default, true, true, white},
        {T::DontShow, false, true, white},
        {T::LastThemeStateBeforeDontShow, true, true, white},
    };
    // The steps share one bar and depend on their order: the last one, for example, gets its
    // background and white font back from the Default request two rows earlier.
    for (std::size_t i = 0; i < steps.size(); ++i) {
        UIEventManager::ShowTopMenu(steps[i].request);
        SCOPED_TRACE("step " + std::to_string(i));
        EXPECT_EQ(bar.IsOpen, steps[i].open);
        EXPECT_EQ(BackgroundOn(), steps[i].background);
        for (const char* text : {"MoneyText", "GoldText", "LevelText", "SubLevelText"})
            EXPECT_EQ(TextAt(text).color, steps[i].font) << text;
    }
    // An unknown value is only remembered, and comes back as nothing at all.
    UIEventManager::ShowTopMenu(static_cast<TopInfoMenuTheme>(7));
    // The bar still has the look of the last step, Default with its background, and a remembered 7
    // changes none of it.
    UIEventManager::ShowTopMenu(T::LastThemeStateBeforeDontShow);
    EXPECT_TRUE(bar.IsOpen);
    EXPECT_TRUE(BackgroundOn());
}

TEST_F(TopPanelTest, InteractionFollowsTheRequestsAndTheBars) {
    TopPanel& bar = Bar();
    UIEventManager::SetTopPanelInteraction(false);
    EXPECT_TRUE(bar.IsShown) << "visible but unclickable";
    EXPECT_FALSE(Touchable(bar));
    UIEventManager::SetTopPanelInteraction(true);
    EXPECT_TRUE(Touchable(bar));
    // The bar was touchable just before, so the loss of touch comes from this event and its return
    // from the opening of the other lower bar.
    UIEventManager::ClosePlayerLowerNavigationPanel();
    EXPECT_FALSE(Touchable(bar));
    UIEventManager::OpenOverviewLowerNavigationPanel();
    EXPECT_TRUE(Touchable(bar));

    auto& upper = *game.host->scene().Find("UI/UpperNavigationPanel")->GetComponent<UpperNavigationPanel>();
    EXPECT_TRUE(upper.IsOpen);
    // The upper bar takes no touches between the start and the end of a camera switch.
    EventManager::CameraViewSwitching();
    EXPECT_FALSE(Touchable(upper));
    EventManager::CameraViewSwitched();
    EXPECT_TRUE(Touchable(upper));
    UIEventManager::CloseUpperNavigationPanel();
    EXPECT_FALSE(upper.IsOpen);
}

TEST_F(TopPanelTest, MoneyBumpDoesNotRestartWhilePlaying) {
    TopPanel& bar = Bar();
    UIEventManager::PlayTopPanelMoneyTween();
    ASSERT_TRUE(bar.IsMoneyTweenPlaying());
    game.Frame();
    // The scale after one frame is the yardstick: a bump restarted by the second request would be
    // back at this value after its own first frame, not above it.
    const float grown = bar.moneyText->gameObject().localScale.x;
    EXPECT_GT(grown, 1);
    UIEventManager::PlayTopPanelMoneyTween();
    game.Frame();
    EXPECT_GT(bar.moneyText->gameObject().localScale.x, grown) << "the running bump went on";
    // The limit of 60 frames turns a bump that never ends into a failed expectation below instead
    // of an endless loop.
    for (int i = 0; i < 60 && bar.IsMoneyTweenPlaying(); ++i) game.Frame();
    EXPECT_FALSE(bar.IsMoneyTweenPlaying());
    EXPECT_FLOAT_EQ(bar.moneyText->gameObject().localScale.x, 1);
}

} // namespace
