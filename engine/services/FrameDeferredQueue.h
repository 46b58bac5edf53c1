#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <utility>

namespace engine {

// Calls held back to a later frame: the building block that lets a service stand-in answer "in a
// later frame, never inside the call that asked".
//
// The owner calls Poll() once per frame. A call scheduled with a delay of n (n >= 1; smaller values
// count as 1) runs in the n-th Poll after the one that came before the scheduling, that is:
// scheduled between Poll k and Poll k+1 (or from inside a call that Poll k runs), it runs in Poll k+n.
// So it never runs inside the function that scheduled it, and at the earliest in the next Poll.
//
// Calls due in the same Poll run in the order they were scheduled. A call scheduled from inside a
// running call is never run by the same Poll. If a call throws, the exception leaves Poll and the
// calls not yet run stay queued for the next Poll. Destroying the queue drops the calls not yet run.
// Main thread only.
class FrameDeferredQueue {
public:
    using Id = std::uint64_t;

    // Queues call to run delayPolls Polls from now; returns an id for Cancel.
    Id Schedule(int delayPolls, std::function<void()> call);
    // Removes a queued call; false when it already ran, was cancelled or never existed.
    bool Cancel(Id id);

    // Runs every call that is due, in order.
    void Poll();

    // Number of queued calls.
    std::size_t Size() const { return calls_.size(); }
    // Number of Polls so far.
    std::uint64_t PollCount() const { return polls_; }

private:
    // Keyed by (due Poll, id): the map's order is the run order.
    std::map<std::pair<std::uint64_t, Id>, std::function<void()>> calls_;
    std::uint64_t polls_ = 0;
    Id nextId_ = 1;
};

} // namespace engine
