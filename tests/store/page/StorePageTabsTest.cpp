// The store page's tabs in the real game scene: the store opens on the packs section from the top
// bar's button, a tapped tab jumps to its section, the insufficient-funds request reaches the cash
// part of the currencies section, and scrolling lights the tab of the section in view.
#include "tests/host/HeadlessGame.h"

#include "core/events/UIEventManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "store/page/AnchorToggle.h"
#include "store/page/PageAnchorController.h"
#include "store/page/StorePanel.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

TEST(PageAnchorSections, TheSectionInViewChangesAtEachHeaderAndTheLastOneEarly) {
    const std::array<float, 4> targets = {0, 1000, 2000, 3500};
    struct Case {
        float y;
        int section;
    };
    for (const Case c : {Case{0, 0}, Case{999, 0}, Case{1000, 1}, Case{1999, 1}, Case{2000, 2}, Case{3099, 2},
                         Case{3100, 3}, Case{4000, 3}, Case{-50, 0}})
        EXPECT_EQ(PageAnchorController::SectionAt(c.y, targets), c.section) << "at " << c.y;
}

struct StorePageTabsTest : ::testing::Test {
    engine::MemoryPreferenceStore store;
    HeadlessGame game{store};
    StorePanel* panel = nullptr;
    PageAnchorController* anchors = nullptr;
    engine::ScrollRect* scroll = nullptr;
    engine::RectTransform* content = nullptr;

    void SetUp() override {
        game.StartUp();
        for (int f = 0; f < 120; ++f) game.Frame();
        panel = game.host->scene().Find("UI/StorePanel")->GetComponent<StorePanel>();
        anchors = panel->pageAnchorController.Get();
        scroll = anchors->scrollRect.Get();
        content = anchors->pageContentRect.Get();
    }
    float Target(int section) const { return anchors->anchorToggles[static_cast<std::size_t>(section)]->targetYPosition(); }
    void Open() {
        ASSERT_TRUE(game.Press("UI/UpperNavigationPanel/Bar/StoreButton"));
        game.Frame();
        ASSERT_TRUE(panel->IsShown);
    }
};

TEST_F(StorePageTabsTest, TheTopBarButtonOpensThePacksSectionAndATappedTabJumpsToItsHeader) {
    Open();
    EXPECT_EQ(anchors->SelectedSection(), PageAnchorController::Packs);
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, Target(0));

    ASSERT_TRUE(game.Press("UI/StorePanel/Content/Tabs/Currencies Toggle"));
    EXPECT_EQ(anchors->SelectedSection(), PageAnchorController::Currencies);
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, Target(2));

    // Short of cash: the same section, at its cash part.
    UIEventManager::OpenStorePanelWithCurrencyTabForInsufficientFunds(CurrencyType::Cash);
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, anchors->CashSectionYPosition());
    EXPECT_GT(anchors->CashSectionYPosition(), Target(2));

    UIEventManager::CloseStorePanel();
    game.Frame();
    EXPECT_FALSE(panel->IsOpen);
}

TEST_F(StorePageTabsTest, ScrollingDownLightsEachSectionInTurnAndJitterChangesNoTab) {
    Open();
    std::vector<int> lit;
    for (float v = 1; v >= 0; v -= 0.01f) {
        scroll->SetNormalizedPosition({0, v});
        if (lit.empty() || lit.back() != anchors->SelectedSection()) lit.push_back(anchors->SelectedSection());
    }
    EXPECT_EQ(lit, (std::vector<int>{0, 1, 2, 3}));

    // Just above the offers header, then a wobble smaller than the threshold across it: no change;
    // a move past the threshold lights the offers.
    const float room = content->size().y - scroll->gameObject().GetComponent<engine::RectTransform>()->size().y;
    const auto toY = [&](float y) { scroll->SetNormalizedPosition({0, 1 - y / room}); };
    toY(0);
    toY(Target(1) - 10);
    EXPECT_EQ(anchors->SelectedSection(), PageAnchorController::Packs);
    toY(Target(1) + 10);
    EXPECT_EQ(anchors->SelectedSection(), PageAnchorController::Packs);
    toY(Target(1) + 10 + PageAnchorController::kScrollJitter * room);
    EXPECT_EQ(anchors->SelectedSection(), PageAnchorController::Offers);
}

} // namespace
