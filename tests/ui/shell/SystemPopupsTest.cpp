// The small system popups in the real game: the quit question of the back key, the new-court offer's
// timing and cash rules, and the "already plays elsewhere" questions.
#include "tests/host/HeadlessGame.h"

#include "core/bootstrap/ReferenceManager.h"
#include "core/data/AllMaps_SO.h"
#include "core/data/Card_Player_SO.h"
#include "core/data/CurrencyManager_SO.h"
#include "core/data/Map_SO.h"
#include "core/data/Slot_SO.h"
#include "core/events/EventManager.h"
#include "core/events/UIEventManager.h"
#include "economy/slots/SlotPlayerContainer.h"
#include "engine/core/Scene.h"
#include "engine/core/Subscriptions.h"
#include "engine/store/MemoryPreferenceStore.h"
#include "services/RateUsPanel.h"
#include "ui/shell/AssignedToXPopup.h"
#include "ui/shell/NewCourtAvailablePopup.h"
#include "ui/shell/QueueManager.h"
#include "ui/shell/QuitPopup.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace {

// Runs the started game and reaches its popups by their paths in the scene. The store is declared
// before the game that is built on it. The subscriptions come last, so they are destroyed first,
// while the game still stands.
struct SystemPopupsTest : ::testing::Test {
    engine::MemoryPreferenceStore store;
    HeadlessGame game{store};
    engine::Subscriptions listening;

    void SetUp() override {
        game.StartUp();
        // Start-up goes on over these frames. If the assertion after them fails, the test body
        // does not run.
        for (int i = 0; i < 120; ++i) game.Frame();
        ASSERT_TRUE(Queue().IsAllQueuesEmpty()) << "a fresh start leaves every lane empty";
    }
    template <typename T>
    T& Popup(const char* path) {
        // The result is dereferenced at once, so the path has to name an existing node that
        // carries a T.
        return *game.host->scene().Find(path)->GetComponent<T>();
    }
    ReferenceManager& References() {
        return *game.host->scene().FindWithTag("Manager")->GetComponent<ReferenceManager>();
    }
    QueueManager& Queue() { return References().QueueManager(); }
    // Returns the first locked court in list order as the shared object itself, so an unlock by
    // the game can be seen through the reference. Throws when none is left, since the tests have
    // nothing to offer then.
    Map_SO& NextCourt() {
        for (Map_SO* map : AllMaps_SO::Instance().Map_SOs())
            if (!map->isUnlocked) return *map;
        throw std::logic_error("every court is open");
    }
};

TEST_F(SystemPopupsTest, TheBackKeyAsksToQuitOnlyWhenNoScreenIsOpenAndClosesTheQuestionAgain) {
    auto& quit = Popup<QuitPopup>("UI/QuitPopup");
    // Calls the queue's handler directly, so no tick is needed. The same key does two things: with
    // empty lanes it opens the question, and with the question on top it closes it.
    Queue().OnAndroidBackButtonClicked();
    EXPECT_TRUE(quit.IsOpen);
    Queue().OnAndroidBackButtonClicked();
    EXPECT_FALSE(quit.IsOpen);
    EXPECT_TRUE(Queue().IsAllQueuesEmpty());
    UIEventManager::OpenQuitPopup();
    // If this request took a second place in the lane, the single close below would bring the
    // question straight up again.
    UIEventManager::OpenQuitPopup(); // a second request while it is up
    UIEventManager::CloseQuitPopup();
    EXPECT_FALSE(quit.IsOpen);
    EXPECT_TRUE(Queue().IsAllQueuesEmpty()) << "queued once";
}

TEST_F(SystemPopupsTest, TheNewCourtOfferComesAfterTenSecondsThenEveryFourMinutesWhileTheCashAllows) {
    auto& offer = Popup<NewCourtAvailablePopup>("UI/NewCourtAvailablePopup");
    Map_SO& court = NextCourt();
    // Nothing is bought in this test, so the cash covers each offer until it is spent on purpose
    // further down, and up to there only the timer decides.
    CurrencyManager_SO::Instance().AddCash(court.price * 2);
    // The start-up frames count: the timer has run a few seconds already.
    EventManager::NewCourtIsAvailable(&court);
    EXPECT_FALSE(offer.IsOpen) << "too early in the run";
    // Twelve seconds are past the first limit of ten, however much the start-up frames have added
    // already.
    offer.Tick(12);
    EventManager::NewCourtIsAvailable(&court);
    ASSERT_TRUE(offer.IsOpen);

    offer.ClosePanel();
    offer.Tick(200);
    EventManager::NewCourtIsAvailable(&court);
    EXPECT_FALSE(offer.IsOpen) << "200 s after the last offer";
    // 200 + 40 makes 240 s, the four minutes between offers. The request refused at 200 s must not
    // have started the count again.
    offer.Tick(40);
    EventManager::NewCourtIsAvailable(&court);
    EXPECT_TRUE(offer.IsOpen) << "240 s after it";
    offer.ClosePanel();

    // The wait is served in full once more, so the missing cash is the only reason left to refuse.
    offer.Tick(240);
    CurrencyManager_SO::Instance().SpendCash(CurrencyManager_SO::Instance().TotalCashAmount());
    EventManager::NewCourtIsAvailable(&court);
    EXPECT_FALSE(offer.IsOpen) << "not without the cash";
    EXPECT_FALSE(offer.IsOnQueue());
}

TEST_F(SystemPopupsTest, AnOfferWhoseCashIsGoneWhenItsTurnComesLeavesTheLaneToThePopupsBehind) {
    auto& offer = Popup<NewCourtAvailablePopup>("UI/NewCourtAvailablePopup");
    auto& quit = Popup<QuitPopup>("UI/QuitPopup");
    Map_SO& court = NextCourt();
    CurrencyManager_SO::Instance().AddCash(court.price);
    UIEventManager::OpenQuitPopup();
    ASSERT_TRUE(quit.IsOpen);
    // One tick of the full limit settles the timer, so the rest of the test depends on the cash
    // alone.
    offer.Tick(NewCourtAvailablePopup::TimerLimit);
    // The cash is still there at this moment, so the offer is queued. Having passed here does not
    // settle it, because the cash counts again when its turn comes.
    EventManager::NewCourtIsAvailable(&court);
    ASSERT_TRUE(offer.IsOnQueue()) << "waits behind the quit question";
    CurrencyManager_SO::Instance().SpendCash(court.price);
    // Closing the question gives the offer its turn. With the cash gone it must take itself off
    // the lane, or the next quit question would wait behind an item that never opens.
    UIEventManager::CloseQuitPopup();
    EXPECT_FALSE(offer.IsOpen);
    EXPECT_FALSE(offer.IsOnQueue());
    UIEventManager::OpenQuitPopup();
    EXPECT_TRUE(quit.IsOpen) << "the lane is free";
    EXPECT_FALSE(court.isUnlocked);
}

TEST_F(SystemPopupsTest, BuyingTheOfferedCourtUnlocksItAndGoesThere) {
    auto& offer = Popup<NewCourtAvailablePopup>("UI/NewCourtAvailablePopup");
    Map_SO& court = NextCourt();
    CurrencyManager_SO::Instance().AddCash(court.price);
    // The lists keep every notice, so a court bought twice would show up as a second entry. The
    // unlock notice carries the court's id and the map change its index.
    std::vector<int> changes, unlocks;
    listening.Add(EventManager::OnChangeMap, this, [&changes](int index) { changes.push_back(index); });
    listening.Add(EventManager::OnUnlockMap, this, [&unlocks](int id) { unlocks.push_back(id); });
    offer.Tick(NewCourtAvailablePopup::TimerLimit);
    EventManager::NewCourtIsAvailable(&court);
    ASSERT_TRUE(offer.IsOpen);
    // The first press closes the offer, so the second one finds it closed and must neither unlock
    // nor change the map again.
    offer.BuyCourt();
    offer.BuyCourt(); // a double press
    EXPECT_FALSE(offer.IsOpen);
    EXPECT_EQ(unlocks, std::vector<int>{court.id});
    EXPECT_EQ(changes, std::vector<int>{court.index});
}

TEST_F(SystemPopupsTest, TheAssignedToQuestionMovesThePlayerOnlyWhenAsked) {
    auto& toSlot = Popup<AssignedToSlotPopup>("UI/AssignedToSlotPopup");
    Map_SO& court = *AllMaps_SO::Instance().Map_SOs().front();
    Card_Player_SO player;
    // at throws if the court has fewer than two slots, where the plain index operator would read
    // past the end.
    Slot_SO& slot = *court.slots.at(1);
    std::vector<std::tuple<int, int, bool, bool, bool>> assigned;
    listening.Add(EventManager::OnAssignCharacterToSlot, this,
                  [&assigned](int s, int p, bool change, bool save, bool swap) { assigned.emplace_back(s, p, change, save, swap); });
    int callbacks = 0;

    UIEventManager::OpenAssignedToSlotPopup(SlotPlayerContainer{&player, &slot, [&callbacks] { ++callbacks; }});
    ASSERT_TRUE(toSlot.IsOpen);
    Queue().OnAndroidBackButtonClicked();
    EXPECT_FALSE(toSlot.IsOpen);
    EXPECT_TRUE(assigned.empty()) << "the back key moves no one";
    EXPECT_EQ(callbacks, 0);

    // The back key ended the first question, so it is asked afresh. Two presses on its button must
    // then give one assignment and one callback.
    UIEventManager::OpenAssignedToSlotPopup(SlotPlayerContainer{&player, &slot, [&callbacks] { ++callbacks; }});
    ASSERT_TRUE(toSlot.IsOpen);
    toSlot.OnClickAssignButton();
    toSlot.OnClickAssignButton();
    EXPECT_FALSE(toSlot.IsOpen);
    ASSERT_EQ(assigned.size(), 1u);
    // In the order of the handler's parameters, the flags are change true, save false and swap
    // true.
    EXPECT_EQ(assigned[0], std::make_tuple(slot.Id(), player.Id(), true, false, true));
    EXPECT_EQ(callbacks, 1);
}

TEST_F(SystemPopupsTest, RateUsLeadsFromTheQuestionToTheRatingOrTheFeedback) {
    auto& rateUs = Popup<RateUsPanel>("UI/RateUsPanel");
    struct Case {
        std::vector<bool> answers; // true: yes
        int shownAfterFirst;
    };
    // All four pairs of answers are run: the first answer picks the page, and the second closes
    // the popup whichever it is. They share one game, so from the second round on the popup was
    // last left on Rate or Feedback and has to return to the question by itself.
    for (const Case& c : {Case{{false, false}, RateUsPanel::Feedback}, Case{{false, true}, RateUsPanel::Feedback},
                          Case{{true, false}, RateUsPanel::Rate}, Case{{true, true}, RateUsPanel::Rate}}) {
        UIEventManager::ShowRateUsPopup();
        ASSERT_TRUE(rateUs.IsOpen);
        EXPECT_EQ(rateUs.CurrentSettingsIndex, RateUsPanel::Question) << "always starts at the question";
        c.answers[0] ? rateUs.OnClickYes() : rateUs.OnClickNo();
        EXPECT_TRUE(rateUs.IsOpen);
        EXPECT_EQ(rateUs.CurrentSettingsIndex, c.shownAfterFirst);
        // The star panel must match the page in both directions: active on the rating and inactive
        // on the feedback, also after an earlier round has used the other page.
        EXPECT_EQ(rateUs.starPanel->activeSelf(), c.shownAfterFirst == RateUsPanel::Rate);
        c.answers[1] ? rateUs.OnClickYes() : rateUs.OnClickNo();
        EXPECT_FALSE(rateUs.IsOpen);
    }
}

} // namespace
