#include "ui/shell/PriorityQueue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Drives one lane the way the panel queue does: "+P:x" appends x with priority P, "show" opens
// the top (re-arranging first) unless one is open, "close" removes the open top and shows the next.
struct LaneScript {
    const char* name;
    std::vector<std::string> steps;
    std::string shown; // the values in the order they were shown
};

std::string RunLane(const std::vector<std::string>& steps) {
    CustomQueue::PriorityQueue<char> lane;
    std::string shown;
    bool open = false;
    auto show = [&] {
        if (open || lane.isEmpty()) return;
        lane.ReArrangeBeforeShow();
        shown += lane.GetCurrent();
        open = true;
    };
    for (const std::string& step : steps) {
        if (step == "show") {
            show();
        } else if (step == "close") {
            lane.RemoveFromQueue();
            open = false;
            show();
        } else {
            const auto colon = step.find(':');
            lane.AddToQueue(std::stoi(step.substr(1, colon - 1)), step[colon + 1]);
        }
    }
    return shown;
}

class PriorityQueueOrder : public ::testing::TestWithParam<LaneScript> {};

TEST_P(PriorityQueueOrder, ShowsEntriesInTheLaneOrder) { EXPECT_EQ(RunLane(GetParam().steps), GetParam().shown); }

INSTANTIATE_TEST_SUITE_P(
    Lanes, PriorityQueueOrder,
    ::testing::Values(
        // One priority: first in, first out, whatever the interleaving.
        LaneScript{"EqualPrioritiesInterleaved",
                   {"+2:a", "show", "+2:b", "+2:c", "close", "+2:d", "close", "+2:e", "close", "close"},
                   "abcde"},
        LaneScript{"EqualPrioritiesQueuedAtOnce", {"+1:a", "+1:b", "+1:c", "+1:d", "show", "close", "close", "close"},
                   "abcd"},
        // Added while the top is open: the removal's downward pass puts 2 before 3.
        LaneScript{"DownwardPassOrdersWaitingEntries", {"+1:a", "show", "+3:b", "+2:c", "close", "close"}, "acb"},
        // Only the last entry moves up at a show, so a lane can open out of priority order.
        LaneScript{"OnlyTheLastAppendedMovesUp", {"+0:t", "show", "+2:a", "+1:b", "+1:c", "+0:d", "close", "close",
                                                  "close", "close"},
                   "tbdca"},
        LaneScript{"UpwardPassOfTheLastEntry", {"+3:a", "+1:b", "+2:c", "show", "close", "close"}, "cba"},
        LaneScript{"LastEntryWithTheSmallestPriorityComesFirst", {"+3:a", "+2:b", "+0:c", "show", "close", "close"},
                   "cba"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PriorityQueue, EmptyLaneAnswersNothingAndClearClosesASnapshotInOrder) {
    CustomQueue::PriorityQueue<const char*> lane;
    EXPECT_TRUE(lane.isEmpty());
    EXPECT_EQ(lane.GetCurrent(), nullptr);

    lane.AddToQueue(2, "first");
    lane.AddToQueue(1, "second");
    std::vector<std::string> closed;
    // Closing may reach back into the lane (the open panel's own removal): the snapshot still holds.
    lane.Clear([&](const char* value) {
        closed.emplace_back(value);
        if (!lane.isEmpty()) lane.RemoveFromQueue();
    });
    EXPECT_EQ(closed, (std::vector<std::string>{"first", "second"}));
    EXPECT_TRUE(lane.isEmpty());
}

} // namespace
