/*
 * Drives the main, sub and popup lanes of the queue manager and compares the order of its notices
 * with the openings of the panels. Panels and notices write into one log that Take empties, so an
 * expected list covers what happened since the previous Take. The lanes are tested together
 * because they affect each other: a main panel that closes with none behind it clears the sub
 * lane, a full-screen popup hides the panels below it, and the emptiness notice waits for all the
 * lanes.
 */
#include "QueueTestSupport.h"

#include "engine/ui/Canvas.h"

#include <algorithm>

namespace {

using queuetest::Log;
using queuetest::QueueFixture;
using queuetest::TestPanel;

struct QueueManagerTest : QueueFixture {};

// Asks the canvas itself and not IsShown, so a test can tell the panel's flag from what is really
// drawn. The panel's own node must carry a Canvas.
bool Drawn(const Panel_Base& panel) { return panel.gameObject().GetComponent<engine::Canvas>()->enabled(); }

// When one main panel gives way to the next, the closing notice comes before the opening one, and
// no Fullness(false) appears because B still holds the lane. A fresh queue does not announce
// Fullness(true) for its first item either.
TEST_F(QueueManagerTest, MainLaneShowsOneItemAndOpensTheNextWhenItCloses) {
    auto& a = Panel("A");
    auto& b = Panel("B");
    a.AddPanelToQueue(QueueType::Original);
    b.AddPanelToQueue(QueueType::Original);
    EXPECT_EQ(Take(), (Log{"MainPanelOpened", "open A"}));
    EXPECT_TRUE(a.IsOpen && a.IsShown && Drawn(a));
    EXPECT_FALSE(b.IsOpen || Drawn(b));
    EXPECT_TRUE(b.IsOnQueue());

    a.ClosePanel();
    EXPECT_EQ(Take(), (Log{"MainPanelClosed", "MainPanelOpened", "open B"}));
    EXPECT_FALSE(a.IsOpen || a.IsOnQueue() || Drawn(a));
    EXPECT_EQ(queue.MainTop(), &b);
}

TEST_F(QueueManagerTest, WaitingPanelsOpenByPriorityAndEqualPrioritiesInArrivalOrder) {
    auto& top = Panel("Top");
    auto& low = Panel("Low", QueueType::Main, false, QueuePriority::Low);
    auto& normal1 = Panel("Normal1");
    auto& normal2 = Panel("Normal2");
    auto& highest = Panel("Highest", QueueType::Main, false, QueuePriority::Highest);
    // Top finds the lane empty and opens at once, so its priority no longer counts, while the
    // other four wait. Low arrives before Highest and still leaves last, and Normal1 stays ahead
    // of Normal2 because it came first.
    for (TestPanel* p : {&top, &low, &normal1, &highest, &normal2}) p->AddPanelToQueue(QueueType::Original);
    Take();
    std::string order;
    // Closing the top opens the next panel straight away, so MainTop changes on every pass and is
    // null once the lane runs out. The cast holds because only TestPanel objects were queued.
    while (TestPanel* open = static_cast<TestPanel*>(queue.MainTop())) {
        order += open->gameObject().name() + " ";
        open->ClosePanel();
    }
    EXPECT_EQ(order, "Top Highest Normal1 Normal2 Low ");
}

TEST_F(QueueManagerTest, SubPanelsOpenOverTheMainPanelAndLeaveWithIt) {
    auto& sub1 = Panel("Sub1", QueueType::Sub);
    sub1.AddPanelToQueue(QueueType::Original);
    EXPECT_EQ(Take(), (Log{"open Sub1"})) << "no main panel ever closed: opens at once, no notice";

    auto& main = Panel("Main");
    auto& sub2 = Panel("Sub2", QueueType::Sub, false, QueuePriority::Highest);
    main.AddPanelToQueue(QueueType::Original);
    sub2.AddPanelToQueue(QueueType::Original);
    EXPECT_FALSE(sub2.IsOpen) << "one sub panel at a time, even a more urgent one";
    EXPECT_TRUE(sub1.IsOpen);
    Take();

    // No main panel waits behind this one, so its closing empties the sub lane too, the open panel
    // and the waiting one alike. The log has no "open Sub2", which shows that sub2 was dropped
    // without getting a turn.
    main.ClosePanel();
    EXPECT_EQ(Take(), (Log{"MainPanelClosed", "Fullness(false)"}));
    EXPECT_FALSE(sub1.IsOpen || sub1.IsOnQueue());
    EXPECT_FALSE(sub2.IsOpen || sub2.IsShown) << "a waiting sub panel leaves unopened";
    EXPECT_FALSE(sub2.IsOnQueue()) << "and can be queued again";
    EXPECT_TRUE(queue.IsAllQueuesEmpty());

    // After a main panel has closed, a sub request waits for the next main panel and opens over it.
    sub2.AddPanelToQueue(QueueType::Original);
    EXPECT_FALSE(sub2.IsOpen || Drawn(sub2));
    main.AddPanelToQueue(QueueType::Original);
    // The earlier sub request is served right after the main panel has opened. Fullness(true) is
    // expected this time because the lanes had already gone through Fullness(false).
    EXPECT_EQ(Take(), (Log{"Fullness(true)", "MainPanelOpened", "open Main", "open Sub2"}));
}

TEST_F(QueueManagerTest, FullScreenPopupHidesTheCoveredPanelsAndShowsThemAgain) {
    auto& main = Panel("Main");
    auto& sub = Panel("Sub", QueueType::Sub);
    auto& cover = Popup("Cover", /*full=*/true);
    main.AddPanelToQueue(QueueType::Original);
    sub.AddPanelToQueue(QueueType::Original);
    Take();

    cover.AddPanelToQueue(QueueType::Original, std::string("payload"));
    EXPECT_EQ(Take(), (Log{"FullPanelOpened", "open Cover"}));
    EXPECT_EQ(std::any_cast<std::string>(cover.payload), "payload");
    EXPECT_TRUE(main.IsOpen && sub.IsOpen) << "hidden, still open";
    EXPECT_FALSE(main.IsShown || Drawn(main) || sub.IsShown || Drawn(sub));

    // Hiding cleared IsShown and the canvas but left IsOpen set, so the covered panels come back
    // by being shown, not opened. A second "open Main" or "open Sub" in the log would mean their
    // opening code had run twice.
    cover.ClosePanel();
    EXPECT_EQ(Take(), (Log{"FullPanelClosed"}));
    EXPECT_TRUE(main.IsShown && Drawn(main) && sub.IsShown && Drawn(sub));
}

TEST_F(QueueManagerTest, FullMainPanelHidesNothingButCountsAsFullScreen) {
    auto& full = Panel("Full", QueueType::Main, /*full=*/true);
    auto& sub = Panel("Sub", QueueType::Sub);
    full.AddPanelToQueue(QueueType::Original);
    sub.AddPanelToQueue(QueueType::Original);
    // The full-screen notice is sent for a main panel as well, but the sub panel opens above it
    // and both stay shown; hiding is left to full-screen popups.
    EXPECT_EQ(Take(), (Log{"MainPanelOpened", "FullPanelOpened", "open Full", "open Sub"}));
    EXPECT_TRUE(full.IsShown && sub.IsShown);
    sub.ClosePanel();
    EXPECT_EQ(Take(), (Log{})) << "the full main panel is still lane top";
    full.ClosePanel();
    EXPECT_EQ(Take(), (Log{"MainPanelClosed", "FullPanelClosed", "Fullness(false)"}));
}

TEST_F(QueueManagerTest, MainPanelNoticesPairUpAroundFullScreenPopups) {
    auto& cover = Popup("Cover", /*full=*/true);
    cover.AddPanelToQueue(QueueType::Original, {});
    EXPECT_EQ(Take(), (Log{"FullPanelOpened", "open Cover", "MainPanelOpened"}))
        << "a full-screen popup on an empty main lane counts as a main panel";
    cover.ClosePanel();
    EXPECT_EQ(Take(), (Log{"MainPanelClosed", "FullPanelClosed", "Fullness(false)"}));

    // A main panel opening under the popup is not announced a second time, so the bars come back
    // at the one closing.
    auto& main = Panel("Main");
    // The cover announces a main panel because the main lane is empty, then Main opens beneath it
    // and outlives it. The pair of notices must therefore span both items, from the cover's
    // opening to Main's closing.
    cover.AddPanelToQueue(QueueType::Original, {});
    main.AddPanelToQueue(QueueType::Original);
    cover.ClosePanel();
    main.ClosePanel();
    const Log seen = Take();
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "MainPanelOpened"), 1);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "MainPanelClosed"), 1);
    EXPECT_EQ(seen.back(), "Fullness(false)");
}

TEST_F(QueueManagerTest, PopupThatDeclinesAtItsTurnLeavesTheLaneToTheNext) {
    auto& first = Popup("First");
    auto& stale = Popup("Stale", /*full=*/true);
    auto& next = Popup("Next");
    first.AddPanelToQueue(QueueType::Original, {});
    stale.AddPanelToQueue(QueueType::Original, {});
    next.AddPanelToQueue(QueueType::Original, {});
    // The flag is read when the popup's turn comes, so it can be set after queueing. First holds
    // the lane until then.
    stale.declineOnOpen = true;
    Take();
    first.ClosePanel();
    // FullPanelOpened goes out before the popup has the chance to decline, so the decline must be
    // followed by FullPanelClosed, or listeners would go on treating the screen as covered.
    EXPECT_EQ(Take(), (Log{"FullPanelOpened", "decline Stale", "FullPanelClosed", "open Next"}));
    EXPECT_FALSE(stale.IsOnQueue());
    EXPECT_TRUE(next.IsOpen);
    next.ClosePanel();
    EXPECT_EQ(Take(), (Log{"Fullness(false)"})) << "no main-panel notice was left unpaired";
}

TEST_F(QueueManagerTest, QueueEmptyFlagAndNoticeFollowTheLanes) {
    auto& globals = GlobalVariablesHolder_SO::Instance();
    auto& main = Panel("Main");
    auto& popup = Popup("Popup");
    main.AddPanelToQueue(QueueType::Original);
    EXPECT_FALSE(globals.IsQueueEmpty);
    EXPECT_FALSE(UIEventManager::GetIsQueueEmpty(QueueType::Original));
    EXPECT_FALSE(UIEventManager::GetIsQueueEmpty(QueueType::Main));
    EXPECT_TRUE(UIEventManager::GetIsQueueEmpty(QueueType::Sub));
    EXPECT_TRUE(UIEventManager::GetIsQueueEmpty(QueueType::Popup));
    popup.AddPanelToQueue(QueueType::Original, {});
    Take();

    // Two lanes hold one item each, so emptying the main lane changes nothing overall;
    // Fullness(false) may go out only with the second closing.
    main.ClosePanel();
    EXPECT_EQ(Take(), (Log{"MainPanelClosed"})) << "the popup still holds its lane";
    popup.ClosePanel();
    EXPECT_EQ(Take(), (Log{"Fullness(false)"}));
    EXPECT_TRUE(globals.IsQueueEmpty);
    EXPECT_TRUE(queue.IsAllQueuesEmpty());

    // The second request fills another lane but the queue as a whole was no longer empty, so the
    // two requests give one Fullness(true).
    popup.AddPanelToQueue(QueueType::Original, {});
    main.AddPanelToQueue(QueueType::Original);
    const Log seen = Take();
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "Fullness(true)"), 1);
    EXPECT_FALSE(globals.IsQueueEmpty);
}

TEST_F(QueueManagerTest, BackKeyReachesOnlyTheTopmostLaneOrOpensTheQuitPopup) {
    // The release is only noted here. Tick routes it and uses it up, which is why a further Tick
    // without a new release does nothing.
    queue.NoticeBackKeyReleased();
    EXPECT_TRUE(Take().empty()) << "routed in the queue's tick, not in the input step";
    queue.Tick(0.016f);
    EXPECT_EQ(Take(), (Log{"OpenQuitPopup"}));

    auto& main = Panel("Main");
    auto& popup = Popup("Popup");
    main.AddPanelToQueue(QueueType::Original);
    popup.AddPanelToQueue(QueueType::Original, {});
    Take();
    queue.NoticeBackKeyReleased();
    queue.Tick(0.016f);
    EXPECT_EQ(Take(), (Log{"back Popup"}));
    EXPECT_TRUE(main.IsOpen);
    queue.Tick(0.016f);
    EXPECT_TRUE(Take().empty()) << "one release, one press";

    // Main gets the key only now, because the press before it closed the popup that was above it.
    queue.NoticeBackKeyReleased();
    queue.Tick(0.016f);
    EXPECT_EQ(Take(), (Log{"back Main", "MainPanelClosed", "Fullness(false)"}));
}

TEST_F(QueueManagerTest, LaneOfARequestAndWrongLanes) {
    auto& panel = Panel("Panel", QueueType::Main);
    panel.AddPanelToQueue(QueueType::Popup);
    EXPECT_TRUE(queue.IsAllQueuesEmpty()) << "a panel cannot take the popup lane";
    // IsOnQueue is true here although no lane holds the panel, so the flag alone does not prove a
    // place in a lane.
    EXPECT_TRUE(panel.IsOnQueue()) << "the dropped request leaves its mark";

    // Closing a panel the queue never opened only hides it; queueing again still goes through.
    panel.ClosePanel();
    EXPECT_TRUE(panel.IsOnQueue());
    // The lane named in the request wins over the panel's own queueType, which is Main here.
    // Closing has to go by tempQueueType, since queueType would point the removal at the wrong
    // lane.
    panel.AddPanelToQueue(QueueType::Sub);
    EXPECT_EQ(queue.SubTop(), &panel);
    EXPECT_TRUE(panel.IsOpen);
    panel.ClosePanel();
    EXPECT_EQ(panel.tempQueueType, QueueType::Sub) << "it leaves the lane it was last queued on";
    EXPECT_TRUE(queue.IsAllQueuesEmpty());

    auto& popup = Popup("Popup");
    // The rule holds the other way round too: the main lane does not take a popup.
    popup.AddPanelToQueue(QueueType::Main, {});
    EXPECT_TRUE(queue.IsAllQueuesEmpty());

    // A stray removal on an empty lane is ignored rather than taking something it does not own.
    UIEventManager::RemoveFromUiPanelQueue(QueueType::Main);
    EXPECT_TRUE(queue.IsAllQueuesEmpty());
}

TEST_F(QueueManagerTest, ClosingFromOutsideClosesTheLaneTop) {
    auto& a = Panel("A");
    auto& b = Panel("B");
    a.AddPanelToQueue(QueueType::Original);
    b.AddPanelToQueue(QueueType::Original);
    // Names a lane instead of a panel. The top closes as if it had closed itself, so B gets its
    // turn at once.
    UIEventManager::ClosePanelFromQueue(QueueType::Main);
    EXPECT_FALSE(a.IsOpen);
    EXPECT_TRUE(b.IsOpen);
    UIEventManager::ClosePanelFromQueue(QueueType::Popup); // empty lane: nothing
    EXPECT_TRUE(b.IsOpen);
}

} // namespace
