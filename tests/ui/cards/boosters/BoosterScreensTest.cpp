// The boosters list and the cooldown-skip popup in the real game scene: which cards get a row and
// what each row offers, the empty state, and how the popup ends: by the cooldown running out, by a
// watched ad (one skip, however the ad reports), or for a booster with no cooldown at all.
#include "tests/host/HeadlessGame.h"

#include "core/data/AllBoosterCards_SO.h"
#include "core/data/BoosterTimer.h"
#include "core/data/Card_Booster_SO.h"
#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/events/EventManager.h"
#include "core/events/UIEventManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "ui/cards/boosters/BoosterContainerPanel.h"
#include "ui/cards/boosters/BoosterCooldownSkipPanel.h"
#include "ui/cards/boosters/BoostersPanel.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

struct BoosterScreensTest : ::testing::Test {
    engine::MemoryPreferenceStore store;
    HeadlessGame game{store};
    BoostersPanel* list = nullptr;
    BoosterCooldownSkipPanel* popup = nullptr;
    std::vector<Card_Booster_SO*> cards;
    int skips = 0;
    std::function<void()> watched;

    void SetUp() override {
        game.StartUp();
        for (int f = 0; f < 120; ++f) game.Frame();
        list = game.host->scene().Find("UI/BoostersPanel")->GetComponent<BoostersPanel>();
        popup = game.host->scene().Find("UI/BoosterCooldownSkipPanel")->GetComponent<BoosterCooldownSkipPanel>();
        cards = AllBoosterCards_SO::Instance().BoosterCards();
        for (Card_Booster_SO* card : cards) card->CardCount().SetValue(0);
        EventManager::OnBoosterCooldownSkipped.Subscribe(this, [this](int) { ++skips; });
        // Stands in front of the ads: keeps the reward to give it when the test says.
        EventManager::OnShowRewardedVideo.Subscribe(
            this, [this](std::function<void()> reward, RewardedType, std::function<void()>) { watched = std::move(reward); });
    }
    void TearDown() override {
        EventManager::OnBoosterCooldownSkipped.Unsubscribe(this);
        EventManager::OnShowRewardedVideo.Unsubscribe(this);
        GlobalVariablesHolder_SO::Instance().BoosterCooldownTimers().clear();
        GlobalVariablesHolder_SO::Instance().isRewardedVideoReady = false;
    }
    std::shared_ptr<BoosterTimer> CoolDown(Card_Booster_SO& card, float seconds) {
        auto timer = std::make_shared<GlobalBoosterTimer>(card.Id(), seconds);
        GlobalVariablesHolder_SO::Instance().BoosterCooldownTimers().push_back(timer);
        return timer;
    }
    void OpenList() {
        UIEventManager::OpenBoosterPanel(QueueType::Original);
        game.Frame();
        ASSERT_TRUE(list->IsShown);
    }
    static bool Shown(const BoosterContainerPanel& row, const char* part) { return row.gameObject().Find(part)->activeSelf(); }
};

TEST_F(BoosterScreensTest, RowsForOwnedOrRunningCardsOnlyWithTheRightOfferEach) {
    OpenList();
    EXPECT_TRUE(list->containers().empty());
    EXPECT_EQ(list->totalBoosterCards(), 0);
    EXPECT_TRUE(game.host->scene().Find("UI/BoostersPanel/Content/NoBoosters")->activeSelf());
    UIEventManager::CloseBoosterPanel();
    game.Frame();

    Card_Booster_SO& owned = *cards[0];
    Card_Booster_SO& coolingWithCards = *cards[1];
    Card_Booster_SO& coolingWithout = *cards[1];
    owned.CardCount().SetValue(2);
    coolingWithCards.CardCount().SetValue(1);
    CoolDown(coolingWithCards, 300);
    CoolDown(coolingWithout, 300);
    OpenList();
    ASSERT_EQ(list->containers().size(), 2u) << "a card only cooling down, with none left, has no row";
    EXPECT_EQ(list->totalBoosterCards(), 3);
    EXPECT_FALSE(game.host->scene().Find("UI/BoostersPanel/Content/NoBoosters")->activeSelf());
    for (const BoosterContainerPanel* row : list->containers()) {
        const bool cooling = row->Booster() == &coolingWithCards;
        SCOPED_TRACE(row->Booster()->CardName());
        EXPECT_EQ(Shown(*row, "UseButton"), !cooling);
        EXPECT_EQ(Shown(*row, "SkipCooldownButton"), cooling);
        EXPECT_EQ(Shown(*row, "CooldownCounter"), cooling);
        EXPECT_FALSE(Shown(*row, "Active"));
    }
    EXPECT_NE(game.host->scene().Find("UI/BoostersPanel/Content/Total")->GetComponent<engine::Text>()->text().find('3'),
              std::string::npos);
}

TEST_F(BoosterScreensTest, ThePopupClosesWhenTheCooldownEndsAndAnAdSkipsOnce) {
    Card_Booster_SO& card = *cards[0];
    card.CardCount().SetValue(1);
    auto timer = CoolDown(card, 30);
    UIEventManager::OpenBoosterCooldownSkipPanel(&card);
    game.Frame();
    ASSERT_TRUE(popup->IsOpen);
    timer->ElapsedTime = timer->Lifetime; // the cooldown runs out
    game.Frame();
    EXPECT_FALSE(popup->IsOpen) << "closed within a frame";
    EXPECT_EQ(skips, 0);

    // Pressed through the window's pointer: only while an ad is ready, and the skip comes only
    // from the ads layer's answer.
    const char* adPath = "UI/BoosterCooldownSkipPanel/Card/RewardedButton";
    auto& globals = GlobalVariablesHolder_SO::Instance();
    globals.isRewardedVideoReady = false;
    globals.FreeRewardedCount().SetValue(1000); // past the free rewards: the ads layer is asked
    timer = CoolDown(card, 30);
    UIEventManager::OpenBoosterCooldownSkipPanel(&card);
    for (int f = 0; f < 60 && !popup->IsOpen; ++f) game.Frame(); // the lane shows its next popup after a pause
    ASSERT_TRUE(popup->IsOpen);
    ASSERT_TRUE(game.Press(adPath));
    EXPECT_FALSE(watched) << "no ad ready: the press asks nothing";
    globals.isRewardedVideoReady = true;
    EventManager::RewardedReady();
    ASSERT_TRUE(game.Press(adPath));
    ASSERT_TRUE(watched);
    EXPECT_EQ(skips, 0) << "nothing before the ad answers";
    const auto reward = watched;
    reward();
    reward(); // an ad reporting its end twice
    EXPECT_EQ(skips, 1);
    EXPECT_FALSE(popup->IsOpen);

    Card_Booster_SO& fresh = *cards[1];
    UIEventManager::OpenBoosterCooldownSkipPanel(&fresh);
    for (int f = 0; f < 60 && !popup->IsOpen; ++f) game.Frame();
    game.Frame();
    EXPECT_FALSE(popup->IsOpen) << "no cooldown to skip: closed at its first tick";
}

} // namespace
