#include "engine/services/FrameDeferredQueue.h"

namespace engine {

FrameDeferredQueue::Id FrameDeferredQueue::Schedule(int delayPolls, std::function<void()> call) {
    const std::uint64_t delay = delayPolls < 1 ? 1u : static_cast<std::uint64_t>(delayPolls);
    const Id id = nextId_++;
    calls_.emplace(std::pair{polls_ + delay, id}, std::move(call));
    return id;
}

bool FrameDeferredQueue::Cancel(Id id) {
    for (auto it = calls_.begin(); it != calls_.end(); ++it) {
        if (it->first.second == id) {
            calls_.erase(it);
            return true;
        }
    }
    return false;
}

void FrameDeferredQueue::Poll() {
    ++polls_;
    const std::uint64_t now = polls_;
    // One at a time from the front: a call may schedule or cancel others. A call scheduled now is
    // due at now + 1 or later, so it is not picked up by this loop.
    while (!calls_.empty() && calls_.begin()->first.first <= now) {
        auto node = calls_.extract(calls_.begin());
        if (node.mapped()) node.mapped()();
    }
}

} // namespace engine
