// The court perk rows of the court upgrade panel and the reroll popup, in the real game scene on
// the shipped first court (perks unlocking at court levels 1, 3 and 5): which rows are active or
// locked and what they read, a level-up unlocking the next (whose condition is not met), and a reroll asked from a row's button
// and paid by a watched ad, once, which closes the popup and shows the new perk in the row.
#include "tests/host/HeadlessGame.h"

#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/data/Map_SO.h"
#include "core/events/EventManager.h"
#include "core/events/UIEventManager.h"
#include "economy/perks/Map_PassiveAbility_SO.h"
#include "economy/queries/CalculatorHelper_SO.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "ui/cards/courts/CourtPerkUI.h"
#include "ui/cards/courts/CourtUpgradePanel.h"
#include "ui/cards/courts/RerollPerkPopup.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

const std::string kRows = "UI/CourtUpgradePanel/Card/";

struct CourtPerkRowsTest : ::testing::Test {
    engine::MemoryPreferenceStore store;
    HeadlessGame game{store};
    CourtUpgradePanel* panel = nullptr;
    RerollPerkPopup* popup = nullptr;
    std::function<void()> watched;
    int rerollRequests = 0;

    void SetUp() override {
        game.StartUp();
        Frames(180);
        panel = game.host->scene().Find("UI/CourtUpgradePanel")->GetComponent<CourtUpgradePanel>();
        popup = game.host->scene().Find("UI/RerollPerkPopup")->GetComponent<RerollPerkPopup>();
        EventManager::OnRerollMapPassiveAbility.Subscribe(this, [this](int, int) { ++rerollRequests; });
        // Stands in front of the ads: keeps the reward to give it when the test says.
        EventManager::OnShowRewardedVideo.Subscribe(
            this, [this](std::function<void()> reward, RewardedType, std::function<void()>) { watched = std::move(reward); });
        UIEventManager::OpenCourtUpgradePanel(QueueType::Original);
        Frames(2);
        ASSERT_TRUE(panel->IsShown);
    }
    void TearDown() override {
        EventManager::OnRerollMapPassiveAbility.Unsubscribe(this);
        EventManager::OnShowRewardedVideo.Unsubscribe(this);
        GlobalVariablesHolder_SO::Instance().isRewardedVideoReady = false;
    }
    void Frames(int n) {
        for (int f = 0; f < n; ++f) game.Frame();
    }
    Map_SO& Court() { return *CalculatorHelper_SO::Instance().GetActiveMap(); }
    CourtPerkUI& Row(int i) {
        return *game.host->scene().Find(kRows + "PerkRow" + std::to_string(i))->GetComponent<CourtPerkUI>();
    }
    std::string Text(const std::string& path) { return game.host->scene().Find(path)->GetComponent<engine::Text>()->text(); }
    bool Shown(const std::string& path) { return game.host->scene().Find(path)->activeInHierarchy(); }
};

TEST_F(CourtPerkRowsTest, RowsFollowTheCourtLevelAndALevelUpUnlocksTheNextPerk) {
    ASSERT_EQ(Court().passiveAbilities.size(), 3u);
    ASSERT_EQ(Court().mapLevel.Value(), 1);
    EXPECT_EQ(Row(1).look(), CourtPerkUI::Look::Active);
    EXPECT_EQ(Text(kRows + "PerkRow1/PerkText"), Court().passiveAbilities[0]->LocalizedDescription());
    EXPECT_TRUE(Shown(kRows + "PerkRow1/RerollButton"));
    EXPECT_FALSE(Shown(kRows + "PerkRow1/ConditionPanel"));
    for (const auto& [row, level] : {std::pair{2, "3"}, std::pair{3, "5"}}) {
        SCOPED_TRACE(row);
        EXPECT_EQ(Row(row).look(), CourtPerkUI::Look::Locked);
        EXPECT_EQ(Text(kRows + "PerkRow" + std::to_string(row) + "/ConditionPanel/ConditionText"), std::string("COURT Lv. ") + level);
        EXPECT_FALSE(Shown(kRows + "PerkRow" + std::to_string(row) + "/RerollButton")) << "a locked perk is not rerolled";
        EXPECT_FALSE(Shown(kRows + "PerkRow" + std::to_string(row) + "/PerkText"));
    }

    Court().mapLevel.SetValue(3);
    EventManager::CourtLevelUp(&Court(), 3);
    Frames(1);
    // Unlocked, but its condition (two rare players here) is not met: shown, not running.
    EXPECT_EQ(Row(2).look(), CourtPerkUI::Look::Disabled) << "shown at the next frame";
    EXPECT_TRUE(Shown(kRows + "PerkRow2/PerkText"));
    EXPECT_FALSE(Shown(kRows + "PerkRow2/ConditionPanel"));
    EXPECT_TRUE(Shown(kRows + "PerkRow2/RerollButton"));
    EXPECT_EQ(Row(3).look(), CourtPerkUI::Look::Locked);
}

TEST_F(CourtPerkRowsTest, ARowsRerollButtonOpensThePopupWhoseWatchedAdRerollsThatPerkOnce) {
    Map_PassiveAbilityBase_SO* before = Court().passiveAbilities[0];
    ASSERT_TRUE(game.Press(kRows + "PerkRow1/RerollButton"));
    Frames(2);
    ASSERT_TRUE(popup->IsShown);
    EXPECT_EQ(popup->data().map, &Court());
    EXPECT_EQ(popup->data().perkIndex, 0);
    EXPECT_EQ(Text("UI/RerollPerkPopup/Card/PerkRow1/PerkText"), before->LocalizedDescription());

    auto& globals = GlobalVariablesHolder_SO::Instance();
    globals.FreeRewardedCount().SetValue(1000); // past the free rewards: the ads layer is asked
    globals.isRewardedVideoReady = true;
    EventManager::RewardedReady();
    ASSERT_TRUE(game.Press("UI/RerollPerkPopup/Card/PerkRow1/RerollButton"));
    ASSERT_TRUE(watched);
    EXPECT_EQ(rerollRequests, 0) << "nothing before the ad paid";
    watched();
    Frames(2);
    EXPECT_EQ(rerollRequests, 1);
    EXPECT_FALSE(popup->IsOpen);
    Frames(1);
    Map_PassiveAbilityBase_SO* after = Court().passiveAbilities[0];
    EXPECT_NE(after, before);
    EXPECT_EQ(Text(kRows + "PerkRow1/PerkText"), after->LocalizedDescription()) << "the row shows the new perk";
    watched(); // the same ad reporting its end twice: it names the perk that is gone
    Frames(2);
    EXPECT_EQ(Court().passiveAbilities[0], after);
}

TEST_F(CourtPerkRowsTest, APerkTheCourtDoesNotHaveOpensNoPopup) {
    UIEventManager::ShowRerollPerkPopup(RerollPerkPopupData{&Court(), 7});
    UIEventManager::ShowRerollPerkPopup(RerollPerkPopupData{nullptr, 0});
    Frames(2);
    EXPECT_FALSE(popup->IsOpen);
    EXPECT_FALSE(popup->IsOnQueue());
}

} // namespace
