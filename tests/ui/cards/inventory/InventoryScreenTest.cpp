// The inventory and its card menus in the real game scene: what each opening mode lists and
// shows, the pooled rows, the compare pair, the menus' closing rules and buttons, and the booster
// countdowns' once-a-second refresh.
#include "tests/host/HeadlessGame.h"

#include "core/data/AllBoosterCards_SO.h"
#include "core/data/AllPlayerCards_SO.h"
#include "core/data/BoosterTimer.h"
#include "core/data/Card_Booster_SO.h"
#include "core/data/Card_Player_SO.h"
#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/data/Slot_SO.h"
#include "core/events/EventManager.h"
#include "core/events/UIEventManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/text/Localization.h"
#include "engine/ui/Text.h"
#include "ui/cards/inventory/DoubleToggleWithText.h"
#include "ui/cards/inventory/InventoryCardButtons.h"
#include "ui/cards/inventory/InventoryPopupNavigationMenus.h"
#include "ui/cards/inventory/InventorySortExtensions.h"
#include "ui/cards/inventory/InventoryUIManager.h"
#include "ui/cards/setters/BoosterCardInInventoryVisualSetter.h"
#include "ui/cards/widgets/BoosterCardWithImageController.h"
#include "ui/shell/timers/CounterTimeTextSetter.h"
#include "ui/shell/timers/TimerUIElements.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Boots the whole game headlessly against an in-memory preference store and hands each test the
// live inventory, its two card menus and the two starting players. The game is built from the
// store, so the store has to be declared before it. The raw pointers refer to components of the
// running scene and are good only as long as that scene lives.
struct InventoryScreenTest : ::testing::Test {
    engine::MemoryPreferenceStore store;
    HeadlessGame game{store};
    InventoryUIManager* inventory = nullptr;
    InventoryPlayerPopupNavigationMenu* playerMenu = nullptr;
    InventoryBoosterPopupNavigationMenu* boosterMenu = nullptr;
    Slot_SO* firstSlot = nullptr;
    Card_Player_SO* seated = nullptr; // the starting players: seated in the first slot, and free
    Card_Player_SO* free = nullptr;

    // GoogleTest builds a fresh fixture for each test, so each one starts its own game. The sixty
    // frames let the start-up settle before the scene is searched, and the paths have to match the
    // scene's node names.
    InventoryScreenTest() {
        game.StartUp();
        Frames(60);
        engine::Scene& scene = game.host->scene();
        inventory = scene.Find("UI/InventoryPanel")->GetComponent<InventoryUIManager>();
        playerMenu = scene.Find("UI/InventoryPlayerPopupNavigationMenu")->GetComponent<InventoryPlayerPopupNavigationMenu>();
        boosterMenu = scene.Find("UI/InventoryBoosterPopupNavigationMenu")->GetComponent<InventoryBoosterPopupNavigationMenu>();
        // The start state is read from the catalogue instead of from fixed ids. Locked cards are
        // skipped, and the conditional picks which pointer to assign: a card with a slot becomes
        // seated, one without becomes free. If several cards fell on one side, the last would
        // stay.
        for (Card_Player_SO* card : AllPlayerCards_SO::Instance().PlayerCards()) {
            if (card->GetLockStatus() != LockStatus::UNLOCKED) continue;
            (card->Slot() ? seated : free) = card;
        }
        // Stays null when nobody is seated, which is why the tests that need a seat assert on it
        // first.
        firstSlot = seated ? seated->Slot() : nullptr;
    }
    // The events and the default localization are static and outlive the fixture, while the
    // handlers write to locals of a finished test body. Cleaning up here also covers a test that
    // an ASSERT ended early, and English is put back for whichever test runs next in the process.
    ~InventoryScreenTest() override {
        UIEventManager::OnOpenPlayerComparePanel.Unsubscribe(this);
        EventManager::OnSwitchToOverviewForPlacigPlayerInSlot.Unsubscribe(this);
        engine::Localization::Default().SetLanguage("en");
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) game.Frame();
    }
    // Opens the inventory through the same UI event the game raises, in the screen's own lane,
    // then runs two frames so that the panel is up before a test looks at it. The slot matters for
    // the seat-choosing mode and is null otherwise.
    void Open(InventoryOpenState state, Slot_SO* slot = nullptr) {
        UIEventManager::OpenInventoryPanel(state, QueueType::Original, slot);
        Frames(2);
    }
    // Raises the button's click event directly, without a pointer position or a hit test. Whether
    // a button is interactable is therefore a separate expectation.
    static void Click(engine::GameObject& node) { node.GetComponent<engine::Button>()->onClick.Invoke(); }
    // Searches the rows on show, so the inventory has to be open on its player tab with at least
    // one row. A miss records a failure without stopping the test, and the first row is returned
    // only because a reference must refer to something.
    engine::GameObject& ItemOf(const Card_Player_SO* card) {
        for (engine::GameObject* item : inventory->InventoryCardsUi()->CurrentShownCards())
            if (auto* button = item->GetComponent<InventoryCardButton_Player>(); button && button->Player() == card) return *item;
        ADD_FAILURE() << "no item for " << card->Id();
        return *inventory->InventoryCardsUi()->CurrentShownCards().front();
    }
    // The name is looked up below the node that holds the menu's rectTransform, so equally named
    // buttons elsewhere in the scene are not picked up.
    engine::GameObject& MenuButton(InventoryPopupNavigationMenu& menu, const char* name) {
        return *menu.rectTransform->gameObject().Find(name);
    }
    std::string CountLine() const { return inventory->cardCountText->text(); }
};

TEST_F(InventoryScreenTest, ANormalOpeningListsTheCatalogueInPooledRowsAndClosingReturnsThem) {
    ASSERT_NE(free, nullptr);
    // Taken from the catalogue so that adding a player to the game data does not break the
    // expected row count.
    const std::size_t players = AllPlayerCards_SO::Instance().PlayerCards().size();
    Open(InventoryOpenState::Normal);
    ASSERT_TRUE(inventory->IsOpen);
    EXPECT_TRUE(GlobalVariablesHolder_SO::Instance().PanelVisibilityVariables().IsInventoryPanelVisible().Value());
    EXPECT_EQ(inventory->InventoryCardsUi()->CurrentShownCards().size(), players);
    // The line reads unlocked players over all players; with 30 in the catalogue it would be "2 /
    // 30".
    EXPECT_EQ(CountLine(), "2 / " + std::to_string(players)) << "the two starting players are unlocked";
    EXPECT_EQ(inventory->GetInventoryState(), InventoryState::Normal);

    // The booster tab: every booster, and the count line sums the owned cards.
    inventory->consumableTabButton->SetIsOn(true);
    // The booster line has no total, just the sum of the owned cards: boosters owned 2, 0 and 1
    // times give "3".
    int owned = 0;
    for (const Card_Booster_SO* card : AllBoosterCards_SO::Instance().BoosterCards()) owned += card->CardCount().Value();
    EXPECT_EQ(inventory->InventoryCardsUi()->CurrentShownBoosterCards().size(), AllBoosterCards_SO::Instance().BoosterCards().size());
    EXPECT_EQ(CountLine(), std::to_string(owned));
    EXPECT_FALSE(inventory->playerTabButton->isOn());
    // Switching the shown tab off is what a second tap on it does. The tab has to refuse, or the
    // inventory would be left with no tab selected.
    inventory->consumableTabButton->SetIsOn(false);
    EXPECT_TRUE(inventory->consumableTabButton->isOn()) << "a tap on the shown tab leaves it shown";

    UIEventManager::CloseInventoryPanel();
    EXPECT_FALSE(inventory->IsOpen);
    EXPECT_TRUE(inventory->InventoryCardsUi()->CurrentShownCards().empty());
    // Closing empties the list of shown cards but leaves the row objects under their parent,
    // inactive, ready for the next opening.
    for (engine::GameObject* item : inventory->cardsParent->children()) EXPECT_FALSE(item->activeSelf());

    // A second opening takes its rows from the pools and, opened normally, keeps the booster tab.
    Open(InventoryOpenState::Normal);
    // The booster tab was the last one chosen before closing, and a normal opening does not reset
    // that choice.
    EXPECT_FALSE(inventory->IsPlayerTabActive());
    inventory->playerTabButton->SetIsOn(true);
    // The player rows have now been filled twice. Rows made anew instead of reused would have
    // pushed the pool past the number of players.
    EXPECT_EQ(inventory->InventoryCardsUi()->PlayerPool().Size(), players) << "no row made twice";
}

TEST_F(InventoryScreenTest, ASlotOpeningSeatsFromTheMenuAndWarnsWhenNoPlayerIsFree) {
    ASSERT_NE(firstSlot, nullptr);
    Open(InventoryOpenState::OnlyPlayerCard, firstSlot);
    // Opening with only player cards for a slot is what puts the inventory into its Assign state;
    // the tests name the opening mode and the resulting state separately.
    EXPECT_EQ(inventory->GetInventoryState(), InventoryState::Assign);
    EXPECT_FALSE(inventory->noAvailablePlayerPanel->activeSelf()) << "the second starting player is free";

    // Assign mode: an unlocked card opens its menu bound to the slot, and its seat button seats.
    Click(ItemOf(free));
    ASSERT_TRUE(playerMenu->IsActive());
    // The slot given at the opening has to travel through the inventory into the menu, because the
    // seat button seats into the menu's slot.
    EXPECT_EQ(playerMenu->SlotSo(), firstSlot);
    EXPECT_TRUE(MenuButton(*playerMenu, "AssignButton").GetComponent<engine::Button>()->interactable);
    Click(MenuButton(*playerMenu, "AssignButton"));
    Frames(2);
    // Seating replaces the slot's previous occupant. From here on the field named seated points to
    // a player without a seat, and free to the one who has it.
    EXPECT_EQ(firstSlot->AssignedPlayer(), free);
    EXPECT_FALSE(inventory->IsOpen);
    EXPECT_FALSE(playerMenu->IsActive());

    // With the only free player locked away, every unlocked player has a seat.
    seated->SetLockStatus(LockStatus::LOCKED);
    // The displaced starter was the one unlocked player without a seat, so locking it leaves
    // nobody to offer, and this second opening has to show the warning.
    Open(InventoryOpenState::OnlyPlayerCard, firstSlot);
    EXPECT_TRUE(inventory->noAvailablePlayerPanel->activeSelf());
    UIEventManager::CloseInventoryPanel();
    // The warning has to go away with the inventory, or it would still be up at a later opening
    // that does have a free player.
    EXPECT_FALSE(inventory->noAvailablePlayerPanel->activeSelf());
}

TEST_F(InventoryScreenTest, APlayerTapActsByItsStateAndTheInventorysMode) {
    ASSERT_NE(free, nullptr);
    Card_Player_SO* locked = nullptr;
    // Which locked card is used does not matter; the loop simply ends up with the last one in the
    // catalogue.
    for (Card_Player_SO* card : AllPlayerCards_SO::Instance().PlayerCards())
        if (card->GetLockStatus() != LockStatus::UNLOCKED) locked = card;
    ASSERT_NE(locked, nullptr);
    // The handlers write down which screen was asked for, so a tap is judged by the request it
    // raises and not by the screen that answers it.
    std::vector<std::string> asked;
    UIEventManager::OnOpenPlayerDetailsPanel.Subscribe(this, [&](Card_Player_SO*, QueueType, Slot_SO*) { asked.push_back("details"); });
    UIEventManager::OnOpenPlayerStarUpPanel.Subscribe(this, [&](Card_Player_SO*, QueueType) { asked.push_back("star-up"); });
    UIEventManager::OnPlayer1AddedForInventoryCompare.Subscribe(this, [&](Card_Player_SO*) { asked.push_back("compare"); });

    // The number of cards owned at the start. The cases that must not be ready for a star-up go
    // back to it, and so does the end of the test.
    const int readyCount = free->CardCount().Value();
    // One row is one tap: how the inventory was opened, which card is tapped, whether that card
    // could star up, then the expected request and whether the popup menu opens. The last row
    // expects neither, since a locked player cannot be picked for a comparison.
    struct Case {
        InventoryOpenState opening;
        Card_Player_SO* card;
        bool starUpReady;
        const char* asked; // "" for none
        bool menu;
    } cases[] = {
        {InventoryOpenState::Normal, locked, false, "details", false},
        {InventoryOpenState::Normal, free, false, "", true},
        {InventoryOpenState::Normal, free, true, "star-up", false},
        {InventoryOpenState::OnlyPlayerCard, free, true, "", true}, // readiness does not divert a seat choice
        {InventoryOpenState::OnlyPlayerCard, locked, false, "details", false},
        {InventoryOpenState::Compare, locked, false, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.opening)) + " card " + std::to_string(c.card->Id()));
        // A thousand cards are meant to cover the star-up requirement. The assertion after it
        // checks that, so a change in the requirement stops the test here instead of showing up as
        // a wrong tap result.
        free->CardCount().SetValue(c.starUpReady ? 1000 : readyCount);
        ASSERT_EQ(free->IsStarUpReady(), c.starUpReady);
        Open(c.opening, c.opening == InventoryOpenState::OnlyPlayerCard ? firstSlot : nullptr);
        // Cleared after the opening and before the tap, so that only requests raised by the tap
        // itself are judged.
        asked.clear();
        Click(ItemOf(c.card));
        // An empty list compares as an empty string, which stands for no request. Just the first
        // request is looked at.
        EXPECT_EQ(asked.empty() ? "" : asked.front(), std::string(c.asked));
        EXPECT_EQ(playerMenu->IsActive(), c.menu);
        UIEventManager::CloseInventoryPanel();
        EXPECT_FALSE(playerMenu->IsActive()) << "closing the inventory closes its menus";
    }
    free->CardCount().SetValue(readyCount);
    UIEventManager::OnOpenPlayerDetailsPanel.Unsubscribe(this);
    UIEventManager::OnOpenPlayerStarUpPanel.Unsubscribe(this);
    UIEventManager::OnPlayer1AddedForInventoryCompare.Unsubscribe(this);
}

TEST_F(InventoryScreenTest, TheComparePairOpensTheCompareScreenOnlyForTwoDifferentPlayers) {
    ASSERT_NE(seated, nullptr);
    std::vector<std::pair<std::vector<Card_Player_SO*>, QueueType>> requests;
    // The handler takes the pair by value and stores a copy, so it can still be checked after the
    // inventory has dropped its own pair.
    UIEventManager::OnOpenPlayerComparePanel.Subscribe(
        this, [&](std::vector<Card_Player_SO*> pair, Slot_SO*, QueueType lane) { requests.emplace_back(pair, lane); });

    // Opened to compare from the booster tab: the player tab comes back.
    Open(InventoryOpenState::Normal);
    // Leaves the booster tab as the last one chosen. Without this step the check that comparing
    // brings back the player tab would pass without proving anything.
    inventory->consumableTabButton->SetIsOn(true);
    UIEventManager::CloseInventoryPanel();
    Open(InventoryOpenState::Compare);
    // The compare opening carries no player of its own; this event supplies the first half of the
    // pair.
    UIEventManager::Player1AddedForInventoryCompare(seated);
    EXPECT_TRUE(inventory->playerTabButton->isOn());
    EXPECT_FALSE(inventory->InventoryCardsUi()->CurrentShownCards().empty());
    EXPECT_TRUE(inventory->assignPlayerTabText->gameObject().activeSelf()) << "the compare layout";

    Click(ItemOf(seated)); // the same player again
    // Tapping the first player again must neither raise a request nor lose the first pick: the
    // next tap still yields the pair of seated and free, in that order.
    EXPECT_TRUE(requests.empty());
    Click(ItemOf(free));
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].first, (std::vector<Card_Player_SO*>{seated, free}));
    EXPECT_EQ(requests[0].second, QueueType::Main) << "opened to compare: the compare screen takes the main lane";
    EXPECT_FALSE(inventory->IsOpen);

    // From a normal opening through the menu's compare: the screen's own lane, the inventory stays.
    UIEventManager::ClosePlayerComparePanel();
    Open(InventoryOpenState::Normal);
    EXPECT_FALSE(inventory->IsPlayerTabActive()) << "a normal opening returns to the tab last chosen";
    inventory->playerTabButton->SetIsOn(true);
    Click(ItemOf(free));
    Click(MenuButton(*playerMenu, "CompareButton"));
    // The menu's compare button turns the open inventory to comparing in place, with the menu's
    // player as the first pick, so one more tap completes the pair.
    EXPECT_EQ(inventory->GetInventoryState(), InventoryState::Compare);
    Click(ItemOf(seated));
    ASSERT_EQ(requests.size(), 2u);
    // How the inventory was opened decides the lane. This one was opened normally, so the request
    // keeps the original lane and the inventory stays open beneath.
    EXPECT_EQ(requests[1].second, QueueType::Original);
    EXPECT_TRUE(inventory->IsOpen);
}

TEST_F(InventoryScreenTest, AScrollOfMoreThanAHundredthClosesTheMenus) {
    Open(InventoryOpenState::Normal);
    // An ASSERT inside a lambda returns from the lambda only. The test goes on after a failed
    // opening, with the failure recorded.
    auto openMenu = [&] {
        Click(ItemOf(free));
        ASSERT_TRUE(playerMenu->IsActive());
    };
    openMenu();
    // The scroll position starts at 1, the top. Moving to 0.99 is a distance of 0.01 and keeps the
    // menu; 0.989 is 0.011 away and closes it.
    inventory->OnScrollViewValueChanged({0, 0.99f});
    EXPECT_TRUE(playerMenu->IsActive()) << "0.01 is not more than the threshold";
    inventory->OnScrollViewValueChanged({0, 0.989f});
    EXPECT_FALSE(playerMenu->IsActive());
    // Measured from the position of that close.
    openMenu();
    // The closing scroll left the reference at 0.989, so 0.98 is just 0.009 away and the menu
    // stays. Measured from the top it would be 0.02 and would close.
    inventory->OnScrollViewValueChanged({0, 0.98f});
    EXPECT_TRUE(playerMenu->IsActive());
    inventory->OnEmptyAreaClicked();
    EXPECT_FALSE(playerMenu->IsActive());
}

TEST_F(InventoryScreenTest, TheSeatButtonWithoutASlotSendsThePlayerToTheOverviewsMarkers) {
    Card_Player_SO* placing = nullptr;
    EventManager::OnSwitchToOverviewForPlacigPlayerInSlot.Subscribe(this, [&](Card_Player_SO* p) { placing = p; });
    Open(InventoryOpenState::Normal);
    Click(ItemOf(free));
    // The same button that seats directly in a slot opening. Here the inventory was opened without
    // a slot, so the menu has none to seat into and raises the placing event instead.
    Click(MenuButton(*playerMenu, "AssignButton"));
    EXPECT_EQ(placing, free);
    EXPECT_FALSE(inventory->IsOpen);
    EXPECT_EQ(free->Slot(), nullptr) << "seated only once a marker is chosen";
}

TEST_F(InventoryScreenTest, BoosterMenuButtonsFollowTheTimersAndCountdownsRefreshOnceASecond) {
    Card_Booster_SO* booster = AllBoosterCards_SO::Instance().BoosterCards().front();
    // Two cards, so that one use does not run the stock out and a disabled button afterwards has
    // to come from the timer.
    booster->CardCount().SetValue(2);
    Open(InventoryOpenState::Normal);
    inventory->consumableTabButton->SetIsOn(true);
    BoosterCardInInventoryController* widget = nullptr;
    for (auto* shown : inventory->InventoryCardsUi()->CurrentShownBoosterCards())
        if (shown->Setter()->Booster() == booster) widget = shown;
    ASSERT_NE(widget, nullptr);
    // Opens the booster menu, reads the state that this opening gave the use button, and closes
    // the menu again. Reopening for each check matters, because the button is judged against the
    // timers as they are at that moment.
    auto useEnabled = [&] {
        UIEventManager::OpenInventoryBoosterPopUpNavigationMenu(booster, {200, 500, 0}, &widget->gameObject());
        const bool enabled = boosterMenu->useboosterButton->interactable;
        UIEventManager::CloseInventoryBoosterPopUpNavigationMenu();
        return enabled;
    };
    EXPECT_TRUE(useEnabled());

    Click(widget->gameObject());
    ASSERT_TRUE(boosterMenu->IsActive());
    Click(boosterMenu->useboosterButton->gameObject());
    Frames(1);
    // Holding the shared pointer keeps this timer object alive after the booster has moved on to
    // its cooldown, so the test can still write to it.
    const std::shared_ptr<BoosterTimer> running = booster->GetActiveBoosterTimer();
    ASSERT_TRUE(running && !running->CheckIsTimeExpired());
    EXPECT_FALSE(useEnabled()) << "running";

    // The card shows the running countdown, rewritten once a second of frames, not every frame.
    Frames(70);
    EXPECT_EQ(widget->Setter()->ShownTimer(), running.get());
    const engine::Text& seconds = *widget->Setter()->timerTextSetter->TimerTextElements().secondTimeText.Get();
    // A copy is needed: the reference above follows the live text, and comparing that with itself
    // would never show a change.
    const std::string before = seconds.text();
    Frames(30);
    EXPECT_EQ(seconds.text(), before) << "half a second: not refreshed yet";
    // Thirty frames without a change and 35 more with one make 65, longer than the 60 of a second,
    // so a refresh has to fall among them. The 70 frames run earlier decide where in the second
    // this window starts; changing them can move the refresh into the first thirty.
    Frames(35);
    EXPECT_NE(seconds.text(), before);

    // Just expired: it cools down now, and a card does not skip that; usable again once it has.
    running->ElapsedTime = running->Lifetime;
    // Setting the elapsed time to the lifetime ends the timer without running its frames. The card
    // count is topped up so that the use button can be disabled only by the cooldown.
    booster->CardCount().SetValue(1);
    const std::shared_ptr<BoosterTimer> cooling = booster->GetCooldownBoosterTimer();
    ASSERT_TRUE(cooling && !cooling->CheckIsTimeExpired());
    EXPECT_FALSE(useEnabled()) << "cooling down";
    // The helper has already closed the menu; the skip button is read in the state its last
    // opening left it in.
    EXPECT_TRUE(boosterMenu->skipcooldownButton->interactable);
    cooling->ElapsedTime = cooling->Lifetime;
    EXPECT_TRUE(useEnabled());
}

// The inventory's captions are terms: a language change reaches the tabs, the filter and its sort
// switches (both directions), and the card menus.
TEST_F(InventoryScreenTest, ALanguageChangeReachesTheCaptions) {
    engine::Scene& scene = game.host->scene();
    const auto caption = [&](const char* path) { return scene.Find(path)->GetComponent<engine::Text>()->text(); };
    const char* tab = "UI/InventoryPanel/Header/Tabs/PlayersTab/Caption";
    const char* filter = "UI/InventoryPanel/Info/FilterButton/Caption";
    const char* seat = "UI/InventoryPlayerPopupNavigationMenu/Box/AssignButton/Caption";
    const char* stars = "UI/InventoryPanel/DropdownContent/Stars/Caption";
    EXPECT_EQ(caption(tab), "Players");
    EXPECT_EQ(caption(filter), "Filter");

    // The inventory is not opened in this test, so these captions have to change while the panel
    // is closed.
    engine::Localization::Default().SetLanguage("pt-BR");
    EXPECT_EQ(caption(tab), "Jogadores");
    EXPECT_EQ(caption(filter), "Filtrar");
    EXPECT_EQ(caption(seat), "Escalar");
    auto* sort = scene.Find("UI/InventoryPanel/DropdownContent/Stars")->GetComponent<DoubleToggleWithText>();
    // True and false are the two directions of one sort switch, most first and fewest first, and
    // each has its own caption.
    sort->SecondToggle(true);
    EXPECT_EQ(caption(stars), "Estrelas, mais primeiro");
    sort->SecondToggle(false);
    EXPECT_EQ(caption(stars), "Estrelas, menos primeiro");
    engine::Localization::Default().SetLanguage("en");
    scene.Find("UI/InventoryPanel/DropdownContent")->SetActive(true); // a hidden caption catches up as it shows
    // The direction chosen while Portuguese was active is kept across the language change, so the
    // English caption is the one for fewest first.
    EXPECT_EQ(caption(stars), "Stars, fewest first");
}

// Ranking by income counts what each player would earn: the free starting player outside every seat
// earns its own rate (below the seated one, whose court multiplies it, above a locked card), in the
// first session and after a restart.
TEST_F(InventoryScreenTest, ProfitabilityRanksAnUnseatedPlayerByItsOwnIncome) {
    ASSERT_TRUE(seated && free);
    Card_Player_SO* locked = nullptr;
    for (Card_Player_SO* card : AllPlayerCards_SO::Instance().PlayerCards())
        if (card->GetLockStatus() != LockStatus::UNLOCKED) locked = card;
    ASSERT_NE(locked, nullptr);
    // The input order, locked, free, seated, matches neither expected result, so a sort that left
    // its input untouched would fail both ways.
    const auto ranked = [&](InventorySort sort) {
        return InventorySortExtensions::SortInventory({locked, free, seated}, sort);
    };
    const double income = free->FinalIncomePerSecond();
    EXPECT_GT(income, 0);
    // Recomputes the four stats behind the income. An unchanged result shows that the income read
    // before was already up to date and not a leftover value.
    for (const StatType stat : {StatType::MONEY_PER_BASKET, StatType::SPEED, StatType::ACCURACY, StatType::CRITICAL})
        EventManager::CalculatePlayerStatValue(free, stat);
    EXPECT_DOUBLE_EQ(free->FinalIncomePerSecond(), income) << "what its stats give when computed afresh";
    // The second start card is rare: unseated, it still out-earns the seated common one.
    ASSERT_GT(income, seated->FinalIncomePerSecond());
    EXPECT_EQ(ranked(InventorySort::ProfitabilityMost), (std::vector<Card_Base_SO*>{free, seated, locked}));
    EXPECT_EQ(ranked(InventorySort::ProfitabilityLeast), (std::vector<Card_Base_SO*>{locked, seated, free}));

    // The first game is taken down before a second one starts on the same store, which is what
    // makes this a restart with the saved data. The card pointer is still used afterwards, but the
    // inventory and menu pointers belonged to the old scene and must not be.
    game.host.reset();
    HeadlessGame again{store};
    again.StartUp();
    EXPECT_DOUBLE_EQ(free->FinalIncomePerSecond(), income) << "after a restart";
    again.host.reset();
}

} // namespace
