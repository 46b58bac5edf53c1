// Calls held back to a later frame.

#include "engine/services/FrameDeferredQueue.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using engine::FrameDeferredQueue;

TEST(FrameDeferredQueue, NeverRunsInsideScheduleAndRunsInTheNextPoll) {
    FrameDeferredQueue queue;
    int runs = 0;
    queue.Schedule(1, [&] { ++runs; });
    EXPECT_EQ(runs, 0);
    queue.Poll();
    EXPECT_EQ(runs, 1);
    queue.Poll();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(queue.Size(), 0u);
}

TEST(FrameDeferredQueue, DelaysCountPollsAndZeroCountsAsOne) {
    FrameDeferredQueue queue;
    std::vector<std::string> order;
    queue.Schedule(3, [&] { order.push_back("three"); });
    queue.Schedule(0, [&] { order.push_back("zero"); });
    queue.Schedule(-5, [&] { order.push_back("negative"); });
    queue.Schedule(2, [&] { order.push_back("two"); });
    queue.Poll();
    EXPECT_EQ(order, (std::vector<std::string>{"zero", "negative"}));
    queue.Poll();
    EXPECT_EQ(order.back(), "two");
    EXPECT_EQ(order.size(), 3u);
    queue.Poll();
    EXPECT_EQ(order.back(), "three");
}

TEST(FrameDeferredQueue, ACallScheduledFromAPollRunsInALaterPoll) {
    FrameDeferredQueue queue;
    std::vector<std::uint64_t> ranAt;
    queue.Schedule(1, [&] {
        ranAt.push_back(queue.PollCount());
        queue.Schedule(1, [&] { ranAt.push_back(queue.PollCount()); });
    });
    queue.Poll();
    ASSERT_EQ(ranAt.size(), 1u);
    queue.Poll();
    ASSERT_EQ(ranAt.size(), 2u);
    EXPECT_EQ(ranAt[1], ranAt[0] + 1);
}

TEST(FrameDeferredQueue, Cancel) {
    FrameDeferredQueue queue;
    int runs = 0;
    const auto id = queue.Schedule(1, [&] { ++runs; });
    EXPECT_TRUE(queue.Cancel(id));
    EXPECT_FALSE(queue.Cancel(id));
    queue.Poll();
    EXPECT_EQ(runs, 0);
}

TEST(FrameDeferredQueue, AThrowingCallLeavesTheRestForTheNextPoll) {
    FrameDeferredQueue queue;
    int runs = 0;
    queue.Schedule(1, [] { throw std::runtime_error("boom"); });
    queue.Schedule(1, [&] { ++runs; });
    EXPECT_THROW(queue.Poll(), std::runtime_error);
    EXPECT_EQ(runs, 0);
    queue.Poll();
    EXPECT_EQ(runs, 1);
}

} // namespace
