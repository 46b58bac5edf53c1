// The player details and compare screens in the real game scene, opened the ways a player opens
// them: from the inventory's card menu, from the details' compare button and from the inventory's
// compare pick; what they show, how they close, and the verdict rounding of the compare rows.
#include "tests/host/HeadlessGame.h"

#include "core/bootstrap/ReferenceManager.h"
#include "core/data/AllPlayerCards_SO.h"
#include "core/data/Card_Player_SO.h"
#include "core/data/CurrencyManager_SO.h"
#include "core/data/Slot_SO.h"
#include "core/events/UIEventManager.h"
#include "core/save/AllPlayerData.h"
#include "core/save/SaveManager.h"
#include "core/text/StringHelper.h"
#include "economy/queries/CalculatorHelper_SO.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Text.h"
#include "ui/cards/inventory/InventoryCardButtons.h"
#include "ui/cards/inventory/InventoryPopupNavigationMenus.h"
#include "ui/cards/inventory/InventoryUIManager.h"
#include "ui/cards/players/CompareStatLine.h"
#include "ui/cards/players/PlayerComparePanel.h"
#include "ui/cards/players/PlayerDetailPanelInInventoryController.h"
#include "ui/cards/players/PlayerDetailsPanel.h"
#include "ui/cards/players/PlayerStatHolder.h"
#include "ui/cards/players/PlayerUpgradePanel.h"
#include "ui/cards/players/PlayerStatsPanelController.h"
#include "ui/cards/players/PlayerUpgradeStatsController.h"
#include "ui/cards/widgets/AvailableCardsUI.h"
#include "ui/shell/QueueManager.h"
#include "ui/shell/buttons/StatUpgradeButton.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

namespace {

// Needs no running game: it feeds pairs of numbers to the static comparison and checks which side
// wins once both are rounded to the given number of decimals.
TEST(CompareStatLineTest, RoundsBothSidesHalfAwayFromZeroBeforeTheVerdict) {
    using V = CompareStatLine::Verdict;
    struct Case {
        double left, right;
        int digits;
        V verdict;
    };
    // At no decimals 10.4 and 10.49 both become 10 and tie, while 10.5 becomes 11 and wins. Halves
    // move away from zero on both sides of it: 2.5 becomes 3 and ties with 3.0, and -2.5 becomes
    // -3 and loses to -2.4, which becomes -2. At two decimals 0.125 becomes 0.13.
    for (const Case& c : {Case{10.4, 10.49, 0, V::Equal}, Case{10.4, 10.5, 0, V::RightBetter},
                          Case{0.994f, 0.996f, 2, V::RightBetter}, Case{0.125, 0.13, 2, V::Equal},
                          Case{-2.5, -2.4, 0, V::RightBetter}, Case{2.5, 3.0, 0, V::Equal},
                          Case{1.04, 1.06, 1, V::RightBetter}, Case{7.5, 7.5, 2, V::Equal},
                          Case{99.995, 100.0, 2, V::Equal},
                          // single precision: the half is lost before the rounding
                          Case{1e9 + 0.5, 1e9, 0, V::Equal}, Case{1e9 + 64, 1e9, 0, V::LeftBetter}}) {
        SCOPED_TRACE(std::to_string(c.left) + " vs " + std::to_string(c.right) + " at " + std::to_string(c.digits));
        // The last two cases depend on the comparison working in single precision. Near one
        // billion neighbouring float values lie 64 apart, so an extra 0.5 vanishes and the sides
        // tie, while an extra 64 is the next value up and wins.
        EXPECT_EQ(CompareStatLine::Compare(c.left, c.right, c.digits), c.verdict);
    }
    // The rounding function itself works on the double as stored. 9.995 has no exact binary form
    // and lies slightly under the half, so it goes down, while 99.5 is exact and goes up.
    EXPECT_EQ(CompareStatLine::RoundHalfAwayFromZero(9.995, 2), 9.99) << "9.995 is stored below the half";
    EXPECT_EQ(CompareStatLine::RoundHalfAwayFromZero(99.5, 0), 100.0);
}

// Gives each test a freshly started game with the inventory, its player menu, the details and
// compare screens, and one player each of seated, free and locked. The tests drive the screens by
// events, buttons and the back key, then read the panels' own state and texts.
struct PlayerDetailsAndCompareTest : ::testing::Test {
    engine::MemoryPreferenceStore store;
    HeadlessGame game{store};
    InventoryUIManager* inventory = nullptr;
    InventoryPlayerPopupNavigationMenu* menu = nullptr;
    PlayerDetailsPanel* details = nullptr;
    PlayerComparePanel* compare = nullptr;
    Card_Player_SO* seated = nullptr; // the starting players: seated in the first slot, and free
    Card_Player_SO* free = nullptr;
    Card_Player_SO* locked = nullptr;

    PlayerDetailsAndCompareTest() {
        game.StartUp();
        Frames(60);
        engine::Scene& scene = game.host->scene();
        inventory = scene.Find("UI/InventoryPanel")->GetComponent<InventoryUIManager>();
        menu = scene.Find("UI/InventoryPlayerPopupNavigationMenu")->GetComponent<InventoryPlayerPopupNavigationMenu>();
        details = scene.Find("UI/PlayerDetailsPanel")->GetComponent<PlayerDetailsPanel>();
        compare = scene.Find("UI/PlayerComparePanel")->GetComponent<PlayerComparePanel>();
        for (Card_Player_SO* card : AllPlayerCards_SO::Instance().PlayerCards()) {
            if (card->GetLockStatus() != LockStatus::UNLOCKED) {
                // Keeps the first locked card of the catalogue. The continue matters: without it a
                // locked card would fall through and be taken for the free player.
                if (!locked) locked = card;
                continue;
            }
            (card->Slot() ? seated : free) = card;
        }
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) game.Frame();
    }
    // Reached through the reference manager on the node tagged Manager, the object that also
    // receives the back key.
    QueueManager& Queue() {
        return game.host->scene().FindWithTag("Manager")->GetComponent<ReferenceManager>()->QueueManager();
    }
    // Sends the key to the queue manager, which decides which panel it closes; the tests never
    // name the panel. The two frames let the closing finish.
    void Back() {
        Queue().OnAndroidBackButtonClicked();
        Frames(2);
    }
    static void Click(engine::GameObject& node) { node.GetComponent<engine::Button>()->onClick.Invoke(); }
    // The panels expose some of their buttons as handles, others are found as scene nodes; this
    // overload saves the lookup for the former.
    static void Click(const engine::Handle<engine::Button>& button) { button->onClick.Invoke(); }
    // Works on the rows currently shown, so the inventory must be open with the player rows
    // filled. A miss is recorded without ending the test.
    engine::GameObject& ItemOf(const Card_Player_SO* card) {
        for (engine::GameObject* item : inventory->InventoryCardsUi()->CurrentShownCards())
            if (auto* button = item->GetComponent<InventoryCardButton_Player>(); button && button->Player() == card) return *item;
        ADD_FAILURE() << "no item for " << card->Id();
        return *inventory->InventoryCardsUi()->CurrentShownCards().front();
    }
    // The inventory, then the card's menu and its details button.
    void OpenDetailsFromMenu(Card_Player_SO* card) {
        // The card has to be unlocked and not ready for a star-up, since otherwise its tap leads
        // to another screen instead of the menu. The ASSERTs in here leave this helper only, and
        // the calling test carries on.
        UIEventManager::OpenInventoryPanel(InventoryOpenState::Normal, QueueType::Original, nullptr);
        Frames(2);
        inventory->playerTabButton->SetIsOn(true);
        Click(ItemOf(card));
        ASSERT_TRUE(menu->IsActive());
        Click(*menu->rectTransform->gameObject().Find("DetailsButton"));
        Frames(2);
        ASSERT_TRUE(details->IsShown);
    }
    PlayerDetailPanelInInventoryController& Body() { return *details->playerDetailPanelController.Get(); }
    // The path is relative to the details panel, not to the scene root.
    std::string DetailText(const char* path) {
        return details->gameObject().Find(path)->GetComponent<engine::Text>()->text();
    }
};

TEST_F(PlayerDetailsAndCompareTest, DetailsFromTheCardMenuShowThePlayerOverTheInventoryAndTheBackKeyReturnsToIt) {
    ASSERT_NE(free, nullptr);
    OpenDetailsFromMenu(free);
    EXPECT_TRUE(inventory->IsOpen) << "the inventory waits under the details";
    EXPECT_EQ(details->player(), free);

    EXPECT_GT(free->finalStatValues.MoneyPerShot().Value(), 0) << "a player no slot holds has its values computed first";
    const StatsPanelController& stats = *Body().statsPanelController.Get();
    // Row 0 is the income per basket and row 1 the speed. The expected texts come from the same
    // helper functions given the player's data, so the test checks which value reaches which row
    // and does not fix the number format.
    EXPECT_EQ(stats.statDetailsUIList[0].statValueText->text(), StringHelper::PlayerIncomePerBasketText(*free, false));
    const std::string speed = StringHelper::SpeedStatText(*free, false);
    EXPECT_EQ(stats.statDetailsUIList[1].statValueText->text(), speed);
    EXPECT_EQ(stats.statDetailsUIList[0].levelText->text(), StringHelper::LevelText(free->statLevelsSo.MoneyPerShotLevel().Value()));
    // The left count goes before the slash and the right one after it: counts of 3 and 10 have to
    // end in "3/10".
    const AvailableCardsUI::Counts counts = AvailableCardsUI::CalculateLeftAndRightCounts(*free);
    EXPECT_EQ(DetailText("Content/ExistingCards"),
              "<sprite=6> " + std::to_string(counts.left) + "/" + std::to_string(counts.right));
    EXPECT_TRUE(details->gameObject().Find("Content/CompareButton")->activeSelf());
    EXPECT_FALSE(details->gameObject().Find("Content/WhereToGetLockedButton")->activeSelf());
    EXPECT_FALSE(details->gameObject().Find("Content/SmallUpgrade")->activeSelf()) << "opens on the stat rows";

    // The details lie on top of the inventory, so the first press takes away the details alone and
    // it needs a second one to close the inventory.
    Back();
    EXPECT_FALSE(details->IsOpen);
    EXPECT_TRUE(inventory->IsShown) << "the back key closes only the details";
    Back();
    EXPECT_FALSE(inventory->IsOpen);
}

TEST_F(PlayerDetailsAndCompareTest, ALockedPlayerOffersOnlyWhereToGetAndNeverANegativeCardCount) {
    ASSERT_NE(locked, nullptr);
    // No cards at all and far more than needed are the two ends. In the second the remaining
    // number can fall below zero, and the text has to stop at 0.
    for (int owned : {0, 500}) {
        SCOPED_TRACE(owned);
        // Set before the opening, because the panel's text is expected to be filled from the card
        // as it opens.
        locked->cardCount.SetValue(owned);
        UIEventManager::OpenPlayerDetailsPanel(locked, QueueType::Main, nullptr);
        Frames(2);
        ASSERT_TRUE(details->IsShown);
        EXPECT_FALSE(details->gameObject().Find("Content/CompareButton")->activeSelf());
        EXPECT_FALSE(details->gameObject().Find("Content/AssignButton")->activeSelf());
        EXPECT_TRUE(details->gameObject().Find("Content/WhereToGetLockedButton")->activeSelf());
        // The term is the key of the caption and the text is what it shows with the number filled
        // in, so the two are checked separately.
        const engine::Text& required = *Body().requiredCardLocalize.Get();
        EXPECT_EQ(required.term(), "CARDS_REQUIRED_TO_UNLOCK");
        const int expected = std::max(0, locked->StarUpRequiredCardCount());
        EXPECT_NE(required.text().find(std::to_string(expected)), std::string::npos) << required.text();
        // The search for the number is not enough by itself: if 0 is expected, a text with -480
        // would still contain a 0. Ruling out the minus sign closes that gap.
        EXPECT_EQ(required.text().find('-'), std::string::npos) << required.text();
        // Closed in each round, so that the second count is shown by a new opening and not by a
        // panel that is still up.
        UIEventManager::ClosePlayerDetailsPanel();
        Frames(2);
        EXPECT_FALSE(details->IsOpen);
    }
}

TEST_F(PlayerDetailsAndCompareTest, ComparingFromDetailsOverTheInventoryPicksTheSecondPlayerThere) {
    ASSERT_NE(seated, nullptr);
    ASSERT_NE(free, nullptr);
    OpenDetailsFromMenu(free);
    // The details close and the inventory beneath them switches to comparing, with the player of
    // the details already in the first place of the pair.
    Click(details->compareButton);
    Frames(2);
    EXPECT_FALSE(details->IsOpen);
    EXPECT_TRUE(inventory->IsShown) << "switched to compare, not opened again";
    EXPECT_EQ(inventory->GetInventoryState(), InventoryState::Compare);
    EXPECT_EQ(inventory->PlayersToCompare()[0], free);

    Click(ItemOf(seated));
    Frames(2);
    ASSERT_TRUE(compare->IsShown);
    EXPECT_EQ(compare->players()[0], free);
    EXPECT_EQ(compare->players()[1], seated);
    EXPECT_TRUE(inventory->IsOpen) << "picked in a normal opening: the inventory waits under the comparison";

    // Each row: both sides' final texts, and the verdict's colour on the text holders.
    const CalculatorHelper_SO& calculator = CalculatorHelper_SO::Instance();
    // The income line is told apart by its type, not by its stat, which is why the loop casts
    // before it looks at the stat field.
    for (const auto& line : compare->statLines) {
        const bool income = dynamic_cast<CompareIncomeLine*>(line.Get()) != nullptr;
        SCOPED_TRACE(income ? "income" : std::to_string(static_cast<int>(line->stat)));
        ASSERT_FALSE(line->leftPlayerDisplay.Text->text().empty());
        // The verdict is shown as a colour on the holder behind the text, so the colours are what
        // the test reads back.
        const engine::Color left = line->leftPlayerDisplay.TextHolder->color, right = line->rightPlayerDisplay.TextHolder->color;
        if (income) {
            EXPECT_EQ(line->leftPlayerDisplay.Text->text(), StringHelper::PlayerIncomePerMinuteText(*free));
            EXPECT_EQ(line->rightPlayerDisplay.Text->text(), StringHelper::PlayerIncomePerMinuteText(*seated));
            // The expected verdict is worked out again from the incomes per minute with the same
            // comparison, at no decimals.
            const auto verdict = CompareStatLine::Compare(calculator.GetPlayerIncomePerMinute(*free),
                                                          calculator.GetPlayerIncomePerMinute(*seated), 0);
            // Comparing the two truth values checks both directions: the colour has to be there
            // when the verdict says so and absent when it does not.
            EXPECT_EQ(left == line->betterColor, verdict == CompareStatLine::Verdict::LeftBetter);
            EXPECT_EQ(right == line->betterColor, verdict == CompareStatLine::Verdict::RightBetter);
            EXPECT_EQ(left == line->equalColor, verdict == CompareStatLine::Verdict::Equal);
        } else if (line->stat == StatType::SPEED) {
            const std::string freeText = StringHelper::SpeedStatText(*free, false);
            EXPECT_EQ(line->leftPlayerDisplay.Text->text(), freeText);
            EXPECT_EQ(line->rightPlayerDisplay.Text->text(), StringHelper::SpeedStatText(*seated, false));
        }
        EXPECT_FALSE(left == line->betterColor && right == line->betterColor) << "one side at most is better";
    }

    Back();
    EXPECT_FALSE(compare->IsOpen);
    EXPECT_TRUE(inventory->IsShown);
    // Closing the comparison also has to end the inventory's compare mode. If it stayed, the next
    // card tap would be taken as a pick for a pair instead of opening the menu.
    EXPECT_EQ(inventory->GetInventoryState(), InventoryState::Normal) << "the pair is dropped with the comparison";
    EXPECT_EQ(inventory->PlayersToCompare()[0], nullptr);
}

TEST_F(PlayerDetailsAndCompareTest, TheVerdictFollowsTheCurrentValuesWhileTheTextsShowTheFinalOnes) {
    ASSERT_NE(seated, nullptr);
    ASSERT_NE(free, nullptr);
    // Opened straight by the event, without the inventory, as the test needs only the stat lines
    // on the screen.
    UIEventManager::OpenPlayerComparePanel({free, seated}, nullptr, QueueType::Main);
    Frames(2);
    ASSERT_TRUE(compare->IsShown);
    // Equal final accuracies, current ones a rounding step apart.
    free->finalStatValues.accuracy.SetValue(0.5f);
    seated->finalStatValues.accuracy.SetValue(0.5f);
    free->currentStatValues.accuracy.SetValue(0.4f);
    // As percentages these are 40 and 40.006. Rounded to two decimals they become 40.00 and 40.01,
    // just enough for the right side to win although both final values, and so both texts, are the
    // same.
    seated->currentStatValues.accuracy.SetValue(0.40006f);
    // Equal current money per shot after rounding, different final values.
    free->currentStatValues.moneyPerShot.SetValue(10.4);
    // The opposite case: 10.4 and 10.49 both round to 10 and tie, while the final values of 1000
    // and 2000 give clearly different texts.
    seated->currentStatValues.moneyPerShot.SetValue(10.49);
    free->finalStatValues.moneyPerShot.SetValue(1000);
    seated->finalStatValues.moneyPerShot.SetValue(2000);
    // The lines were filled when the screen opened, before the values were changed by hand, so
    // they have to be filled again here.
    for (const auto& line : compare->statLines) line->Init(*free, *seated);
    for (const auto& line : compare->statLines) {
        // The income line has no single stat that was set up above, so it has no expectation here.
        if (dynamic_cast<CompareIncomeLine*>(line.Get())) continue;
        if (line->stat == StatType::ACCURACY) {
            EXPECT_EQ(line->leftPlayerDisplay.Text->text(), line->rightPlayerDisplay.Text->text());
            EXPECT_EQ(line->rightPlayerDisplay.TextHolder->color, line->betterColor) << "40.006 rounds to 40.01";
            EXPECT_EQ(line->rightPlayerDisplay.Arrow->sprite, line->betterSprite);
            EXPECT_EQ(line->leftPlayerDisplay.Arrow->sprite, line->worseSprite);
        }
        if (line->stat == StatType::MONEY_PER_BASKET) {
            EXPECT_NE(line->leftPlayerDisplay.Text->text(), line->rightPlayerDisplay.Text->text());
            EXPECT_EQ(line->leftPlayerDisplay.TextHolder->color, line->equalColor);
            // A tie needs its own picture as well as its own colour; neither side may keep the
            // arrow of an earlier verdict.
            EXPECT_EQ(line->rightPlayerDisplay.Arrow->sprite, line->equalSprite);
        }
    }
    UIEventManager::ClosePlayerComparePanel();
    Frames(2);
    EXPECT_FALSE(compare->IsOpen);
}

TEST_F(PlayerDetailsAndCompareTest, SeatingFromACompareSideWithoutASlotSendsThePlayerToTheMarkers) {
    ASSERT_NE(free, nullptr);
    Card_Player_SO* placing = nullptr;
    EventManager::OnSwitchToOverviewForPlacigPlayerInSlot.Subscribe(this, [&](Card_Player_SO* p) { placing = p; });
    UIEventManager::OpenPlayerComparePanel({free, seated}, nullptr, QueueType::Main);
    Frames(2);
    ASSERT_TRUE(compare->IsShown);
    // The first player of the pair is on the left, so this is the free player's seat button. The
    // comparison was opened with no slot, so there is nowhere to seat directly.
    Click(compare->leftPlayer.assign);
    Frames(2);
    // The handler writes to a local of this test, and the event is static, so it has to be
    // detached before the function returns.
    EventManager::OnSwitchToOverviewForPlacigPlayerInSlot.Unsubscribe(this);
    EXPECT_EQ(placing, free) << "from the game view: the overview for placing";
    EXPECT_FALSE(compare->IsOpen);
    EXPECT_EQ(free->Slot(), nullptr) << "seated only once a marker is chosen";
}

TEST_F(PlayerDetailsAndCompareTest, SeatingFromDetailsOpenedForASlotSeatsThereAndClosesTheInventory) {
    ASSERT_NE(seated, nullptr);
    ASSERT_NE(free, nullptr);
    // Remembered before the seating, because afterwards the former occupant can no longer be asked
    // for this slot.
    Slot_SO* slot = seated->Slot();
    UIEventManager::OpenInventoryPanel(InventoryOpenState::OnlyPlayerCard, QueueType::Original, slot);
    Frames(2);
    Click(ItemOf(free));
    ASSERT_TRUE(menu->IsActive());
    Click(*menu->rectTransform->gameObject().Find("DetailsButton"));
    Frames(2);
    ASSERT_TRUE(details->IsShown);
    // The slot passes from the inventory's opening to the card menu and from there to the details.
    // If one step dropped it, the button below would start the placing in the overview instead.
    EXPECT_EQ(details->slot(), slot);
    Click(details->assignButton);
    Frames(2);
    // The seat was taken when the test began, so this is also a replacement: the free player takes
    // it over from the seated one.
    EXPECT_EQ(slot->AssignedPlayer(), free);
    EXPECT_FALSE(details->IsOpen);
    EXPECT_FALSE(inventory->IsOpen);
}

TEST_F(PlayerDetailsAndCompareTest, TheUpgradePanelsCompareOpensTheComparisonInTheMainLaneAfterThePick) {
    ASSERT_NE(seated, nullptr);
    ASSERT_NE(free, nullptr);
    // No player is named in the request. The panel comes up for the seated one, which the first
    // place of the pair confirms further down.
    UIEventManager::ClickOnUpgradePanel(QueueType::Original);
    Frames(2);
    auto* upgrade = game.host->scene().Find("UI/PlayerUpgradePanel")->GetComponent<PlayerUpgradePanel>();
    ASSERT_TRUE(upgrade->IsShown);
    Click(upgrade->comparePlayerButton);
    Frames(2);
    EXPECT_FALSE(upgrade->IsOpen);
    ASSERT_TRUE(inventory->IsShown);
    Click(ItemOf(free));
    Frames(2);
    ASSERT_TRUE(compare->IsShown);
    EXPECT_EQ(compare->players()[0], seated);
    EXPECT_EQ(compare->players()[1], free);
    EXPECT_FALSE(inventory->IsOpen) << "opened to compare: the inventory closes itself";
    // Compares the panel itself with the top of the main queue, so it proves the lane and not just
    // that the screen is visible.
    EXPECT_EQ(Queue().MainTop(), compare);
    Back();
    EXPECT_FALSE(compare->IsOpen);
    // Both the upgrade panel and the inventory closed on the way, so nothing may be waiting
    // underneath to come back after the comparison.
    EXPECT_TRUE(Queue().IsAllQueuesEmpty()) << "back at the court";
}

TEST_F(PlayerDetailsAndCompareTest, TheSmallUpgradeChargesTheShownX10PriceAndItsCloseSavesTheLevels) {
    ASSERT_NE(seated, nullptr);
    OpenDetailsFromMenu(seated);
    // Kept as a copy of the text, since the row itself is rewritten after the purchase.
    const std::string valueBefore = Body().statsPanelController->statDetailsUIList[0].statValueText->text();
    // This button switches between the stat rows and the small upgrade view; a second click
    // further down goes back.
    Click(details->upgradeButton);
    ASSERT_TRUE(details->smallUpgradePanel->activeSelf());
    engine::PointerEventData data;
    Body().upgradeMultiplier_10x_Toggle->OnPointerClick(data);
    StatUpgradeButton& button = *Body().playerUpgradeStatsController->playerStatHolders[0]->upgradeButton.Get();
    // The toggle sits in the details body and the price on the row's button, so the choice has to
    // be passed on before a press can buy at the new multiplier.
    ASSERT_EQ(button.multiplier(), PlayerUpgradeMultiplier::X10) << "the row prices what a press buys";
    CurrencyManager_SO::Instance().AddCash(1e6);
    Frames(40); // the affordability check re-prices X10 against the cash
    // Read after the frames have re-priced the button and before the press. An earlier reading
    // could be a price for the smaller cash amount, and a later one already that of the next
    // purchase.
    const double shown = button.GetUpgradePrice(PlayerUpgradeMultiplier::X10);
    const double before = CurrencyManager_SO::Instance().TotalCashAmount();
    const int levelBefore = seated->statLevelsSo.moneyPerShot_ActualLevel;
    // Down and up with no frame in between make a single press, so exactly one purchase is
    // compared with the shown price.
    button.OnPointerDown(data);
    button.OnPointerUp(data);
    EXPECT_NEAR(before - CurrencyManager_SO::Instance().TotalCashAmount(), shown, 1e-6);
    const int bought = seated->statLevelsSo.moneyPerShot_ActualLevel;
    // Asks for a rise only, not for ten levels; the charge above is what ties the purchase to the
    // shown price.
    EXPECT_GT(bought, levelBefore);
    Click(details->upgradeButton); // back to the stat rows
    ASSERT_FALSE(details->smallUpgradePanel->activeSelf());
    // The text is read after the switch back, and has to be both different from the one before the
    // purchase and equal to what the new values give.
    const engine::Text& money = *Body().statsPanelController->statDetailsUIList[0].statValueText.Get();
    EXPECT_NE(money.text(), valueBefore);
    EXPECT_EQ(money.text(), StringHelper::PlayerIncomePerBasketText(*seated, false))
        << "the rows show what the levels bought in the small view give";

    // Closing the details is what the save hangs on here, so the key comes before the store is
    // read.
    Back();
    EXPECT_FALSE(details->IsOpen);
    // Reads the stored text itself instead of the game's objects, so a level that changed only in
    // memory would be noticed. The fallback of an empty object keeps the parser from failing on an
    // empty text when nothing was stored.
    const auto saved = AllPlayerData::FromJson(nlohmann::json::parse(store.GetString(SaveManager::AllPlayerDataKey, "{}")));
    // The saved data is looked up by the player's id, and at() throws if that player has no entry,
    // so a missing save fails the test as well as a wrong level.
    EXPECT_EQ(saved.playerVariablesDatas.at(seated->id).moneyPerShotActualLevel, bought);
}

} // namespace
