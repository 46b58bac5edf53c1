// The card-source popup in the real game scene over sources installed in place of the store's:
// the count and its header by card kind, one line per source in the service's order with its
// countdown or info, and a tapped line closing the popup and the screen under it before its action.
#include "tests/host/HeadlessGame.h"

#include "core/bootstrap/UnbiasedTimerObject.h"
#include "core/data/AllBoosterCards_SO.h"
#include "core/data/Card_Booster_SO.h"
#include "core/data/Card_Player_SO.h"
#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/data/Slot_SO.h"
#include "core/events/EventManager.h"
#include "core/events/UIEventManager.h"
#include "economy/cardsources/CardSources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "ui/cards/players/PlayerUpgradePanel.h"
#include "ui/cards/sources/CardResourceLineUI.h"
#include "ui/cards/sources/CardResourcePanel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A card source whose every answer is a field filled in by the test. The constructor takes its
// arguments in the order name, info, restock countdown, location type, availability, cards,
// action, which is how the braced lists in the tests read.
struct FakeSource final : ICardResource {
    FakeSource(std::string name, std::string info, std::string restock, ResourceLocationType type, bool available,
               std::vector<Card_Base_SO*> cards, std::function<void()> action)
        : name(std::move(name)), info(std::move(info)), restock(std::move(restock)), type(type), available(available),
          cards(std::move(cards)), action(std::move(action)) {}

    std::string name, info, restock;
    ResourceLocationType type = ResourceLocationType::Standart;
    bool available = true;
    std::vector<Card_Base_SO*> cards;
    std::function<void()> action;

    std::string GetResourceName() const override { return name; }
    std::string GetResourceInfo() const override { return info; }
    // May be empty: sources that no test taps are given a null action.
    std::function<void()> GetResourceAction() const override { return action; }
    bool IsResourceAvailable() const override { return available; }
    std::vector<Card_Base_SO*> GetPossibleCards() const override { return cards; }
    ResourceLocationType GetLocationType() const override { return type; }
    std::string RestockCountdownSaveName() const override { return restock; }
};

// One template serves both the store and the milestone packs, as they differ only in the kind they
// are installed for.
template <class Kind>
struct FakeSources final : CardSources<Kind> {
    std::vector<FakeSource> list;
    std::vector<ICardResource*> Sources() const override {
        std::vector<ICardResource*> out;
        // The method is const but the interface hands out mutable pointers, hence the cast. They
        // point into the list itself, so assigning or clearing the list invalidates them; the
        // tests change it only while the popup is closed.
        for (const FakeSource& s : list) out.push_back(const_cast<FakeSource*>(&s));
        return out;
    }
};

// Members are destroyed in reverse order, so the installations go before the fake sources they
// were given pointers to. Keep the sources declared above them.
struct CardResourcePanelTest : ::testing::Test {
    engine::MemoryPreferenceStore store;
    HeadlessGame game{store};
    CardResourcePanel* panel = nullptr;
    Card_Player_SO* player = nullptr;
    FakeSources<StoreItemsKind> shop;
    FakeSources<MilestonePacksKind> milestones;
    std::unique_ptr<StoreCardSources::Installation> shopInstalled;
    std::unique_ptr<MilestonePackCardSources::Installation> milestonesInstalled;

    void SetUp() override {
        game.StartUp();
        // Steps until a player sits in the active slot, giving up after 600 frames so that a
        // broken start cannot hang the run. The slot is tested first because there may be none
        // yet.
        for (int f = 0; f < 600 && !(EventManager::GetActiveSlot() && EventManager::GetActiveSlot()->AssignedPlayer()); ++f)
            game.Frame();
        // Past the loading cover, which holds the popup lane.
        for (int f = 0; f < 600 && !UIEventManager::GetIsQueueEmpty(QueueType::Popup); ++f) game.Frame();
        panel = game.host->scene().Find("UI/CardResourcePanel")->GetComponent<CardResourcePanel>();
        player = EventManager::GetActiveSlot()->AssignedPlayer();
        ASSERT_NE(player, nullptr);
        // Installed once start-up has finished and before any test opens the popup, so its lines
        // are built from the fakes.
        shopInstalled = std::make_unique<StoreCardSources::Installation>(&shop);
        milestonesInstalled = std::make_unique<MilestonePackCardSources::Installation>(&milestones);
    }
    void Open(Card_Base_SO* card) {
        UIEventManager::OpenCardResourcePanel(QueueType::Main, card); // the lane asked for is not used
        game.Frame();
        ASSERT_TRUE(panel->IsOpen);
    }
    void Close() {
        UIEventManager::CloseCardResourcePanel();
        game.Frame();
    }
    // Indexing is checked: asking for a line that was not built throws instead of reading past the
    // end.
    CardResourceLineUI& Line(std::size_t i) { return *panel->Lines().at(i)->GetComponent<CardResourceLineUI>(); }
    // Returns the localisation key and not the translated words, so the checks do not depend on
    // the language.
    const std::string& Header() { return panel->headerDetailLocalize->term(); }
    const std::string& Count() { return panel->cardCountText->text(); }
};

TEST_F(CardResourcePanelTest, TheCountAndItsHeaderFollowTheCardKindAndState) {
    Card_Booster_SO* booster = AllBoosterCards_SO::Instance().BoosterCards().at(0);
    booster->CardCount().SetValue(3);
    Open(booster);
    EXPECT_EQ(Header(), "AVAILABLE_CARDS");
    EXPECT_EQ(Count(), "<sprite=6> 3") << "a booster shows what is owned";
    ASSERT_NE(panel->CardOnTop(), nullptr);
    EXPECT_EQ(panel->CardOnTop()->name(), "BoosterCard");
    Close();
    EXPECT_FALSE(panel->IsOpen);
    EXPECT_EQ(panel->CardOnTop(), nullptr);

    // The header depends on the card's state, so the star-up wording below is expected only of an
    // unlocked player.
    ASSERT_EQ(player->GetLockStatus(), LockStatus::UNLOCKED);
    player->CardCount().SetValue(0);
    // Read with no cards held, so it is the whole need of the next star.
    const int needed = player->StarUpRequiredCardCount();
    Open(player);
    EXPECT_EQ(Header(), "REQUIRED_CARD_COUNT_STAR_UP");
    EXPECT_EQ(Count(), "<sprite=6> " + std::to_string(needed));
    EXPECT_EQ(panel->CardOnTop()->name(), "PlayerCard");
    Close();

    // If the star needs 10 cards, the player now holds 50; a plain subtraction would give -40, and
    // the popup must show 0.
    player->CardCount().SetValue(needed + 40); // more than the next star takes
    Open(player);
    EXPECT_EQ(Count(), "<sprite=6> 0") << "never a negative number of cards needed";
    Close();
}

TEST_F(CardResourcePanelTest, LinesFollowTheServiceWithTheirCountdownOrInfoAndARepeatedOpeningBuildsThemAnew) {
    // The timer is found by name, so the name has to match the restock name of the first source.
    // The pointer is kept so that exactly this entry can be removed at the end.
    auto restock = std::make_shared<UnbiasedTimerObject>();
    // The length is in seconds: 10800, or three hours, far longer than the frames this test runs.
    restock->CreateTimerObject("DailyPackRestock", 3 * 3600);
    GlobalVariablesHolder_SO::Instance().UnbiasedTimerList().push_back(restock);

    shop.list = {{"Daily Pack", "", "DailyPackRestock", ResourceLocationType::Timer, false, {player}, nullptr},
                 {"Weekly Pack", "", "NoSuchCountdown", ResourceLocationType::Timer, true, {player}, nullptr},
                 {"Other Pack", "", "", ResourceLocationType::Standart, true, {}, nullptr}};
    milestones.list = {{"Rookie Pack", "Fame 3", "", ResourceLocationType::Level, true, {player}, nullptr}};
    Open(player);
    ASSERT_EQ(panel->Lines().size(), 3u) << "the pack without this card gives no line";
    EXPECT_EQ(Line(0).NameText()->text(), "Daily Pack");
    EXPECT_TRUE(Line(0).timeLeftGO->activeSelf()) << "sold out: the restock countdown runs";
    EXPECT_FALSE(Line(0).TimeLeftText().firstTimeText->text().empty());
    EXPECT_FALSE(Line(1).timeLeftGO->activeSelf()) << "in stock: no countdown";
    EXPECT_EQ(Line(2).NameText()->text(), "Rookie Pack");
    EXPECT_EQ(Line(2).InfoText()->text(), "Fame 3");
    for (int f = 0; f < 70; ++f) game.Frame(); // the countdown ticks without fault while shown
    Close();
    EXPECT_TRUE(panel->Lines().empty());
    EXPECT_FALSE(GlobalVariablesHolder_SO::Instance().PanelVisibilityVariables().IsCardResourcePanelVisible().Value());

    // Only the milestone pack is left, so a count of 1 shows that the earlier lines were not
    // reused.
    shop.list.clear();
    Open(player);
    EXPECT_EQ(panel->Lines().size(), 1u) << "each opening asks the sources again";
    Close();
    // The timer list belongs to a shared instance, so the entry is taken out again to keep it from
    // reaching later tests in the same process.
    std::erase(GlobalVariablesHolder_SO::Instance().UnbiasedTimerList(), restock);
}

TEST_F(CardResourcePanelTest, ATappedLineClosesThePopupAndTheUpgradePanelUnderItBeforeItsAction) {
    auto* upgrade = game.host->scene().Find("UI/PlayerUpgradePanel")->GetComponent<PlayerUpgradePanel>();
    bool ran = false, popupClosedFirst = false, upgradeClosedFirst = false;
    shop.list = {{"Daily Pack", "", "", ResourceLocationType::Standart, true, {player}, [&] {
                      ran = true;
                      // Recorded inside the action, because afterwards both panels are closed in
                      // either order and the order could no longer be told.
                      popupClosedFirst = !panel->IsOpen;
                      upgradeClosedFirst = !upgrade->IsOpen;
                  }}};
    UIEventManager::ClickOnUpgradePanel(QueueType::Original);
    game.Frame();
    ASSERT_TRUE(upgrade->IsShown);
    // Opening the popup from here puts it over the upgrade panel, the stack that the tapped line
    // has to take down.
    upgrade->whereToGetThisCardButton->onClick.Invoke(); // the upgrade panel's own control
    game.Frame();
    ASSERT_TRUE(panel->IsOpen);
    EXPECT_EQ(panel->ShownCard(), player);
    ASSERT_EQ(panel->Lines().size(), 1u);
    Line(0).Button()->onClick.Invoke();
    game.Frame();
    EXPECT_TRUE(ran);
    EXPECT_TRUE(popupClosedFirst);
    EXPECT_TRUE(upgradeClosedFirst);
    EXPECT_FALSE(upgrade->IsShown);
}

TEST_F(CardResourcePanelTest, ARequestWithoutACardOrWhileQueuedOpensNothingMore) {
    UIEventManager::OpenCardResourcePanel(QueueType::Popup, nullptr);
    game.Frame();
    EXPECT_FALSE(panel->IsOpen);
    // Both requests come before any frame, so the second arrives while the first is still waiting
    // in the queue.
    UIEventManager::OpenCardResourcePanel(QueueType::Popup, player);
    UIEventManager::OpenCardResourcePanel(QueueType::Popup, player);
    game.Frame();
    ASSERT_TRUE(panel->IsOpen);
    Close();
    // One more frame after the close gives a wrongly queued second popup the chance to appear
    // before the check.
    game.Frame();
    EXPECT_FALSE(panel->IsOpen) << "the second request did not queue a second popup";
}

} // namespace
