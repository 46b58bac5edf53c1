#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace CustomQueue {

// One lane of the panel queue. Entries sit in one list with heap-style positions (the children of
// i are 2i+1 and 2i+2) but are ordered lazily: an insertion only appends; just before the lane
// shows its top, the last entry is moved up once; a removal shifts the rest forward and moves the
// new first entry down. Entries of one priority therefore come out first in, first out, because
// both passes stop at an equal priority and a removal never reorders the remaining entries.
template <typename T>
class PriorityQueue {
public:
    struct HeapQueueObject {
        int priority = 0; // smaller is shown earlier
        T value{};
    };

    void AddToQueue(int priority, T value) {
        queue.push_back(HeapQueueObject{priority, std::move(value)});
        ++reArrangeCount;
    }

    // Every pass works on the last entry, so after the first one the others find nothing to move.
    void ReArrangeBeforeShow() {
        while (reArrangeCount-- > 0) ReCalculateHeapUp();
        reArrangeCount = 0;
    }

    // The top value, or an empty value when the lane is empty.
    T GetCurrent() const { return queue.empty() ? T{} : queue.front().value; }

    // Removes the top; the lane must not be empty.
    void RemoveFromQueue() {
        queue.erase(queue.begin());
        ReCalculateHeapDown();
    }

    bool isEmpty() const { return queue.empty(); }

    // Closes every entry, in list order as it stood before, then empties the lane. Closing the
    // open entry may come back into this lane through the panel queue while the loop runs.
    template <typename Close>
    void Clear(Close close) {
        const std::vector<HeapQueueObject> snapshot = queue;
        for (const HeapQueueObject& entry : snapshot) close(entry.value);
        queue.clear();
        reArrangeCount = 0;
    }

private:
    void ReCalculateHeapUp() {
        if (queue.empty()) return;
        std::size_t i = queue.size() - 1;
        while (i > 0) {
            const std::size_t p = (i - 1) / 2;
            if (queue[i].priority >= queue[p].priority) return;
            std::swap(queue[i], queue[p]);
            i = p;
        }
    }

    void ReCalculateHeapDown() {
        const std::size_t n = queue.size();
        std::size_t k = 0, c = 1;
        while (c < n) {
            if (c + 1 < n && queue[c + 1].priority < queue[c].priority) ++c;
            if (queue[c].priority >= queue[k].priority) return;
            std::swap(queue[c], queue[k]);
            k = c;
            c = 2 * c + 1;
        }
    }

    std::vector<HeapQueueObject> queue;
    int reArrangeCount = 0;
};

} // namespace CustomQueue
