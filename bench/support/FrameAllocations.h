#pragma once

#include "bench/support/AllocationCounter.h"

#include <benchmark/benchmark.h>

namespace bench {

// The heap allocations of a benchmark's measured frames, reported as its counters: allocations
// per frame and the number of frames that allocated at all.
class FrameAllocations {
public:
    template <typename Frame>
    void Measure(Frame&& frame) {
        const long before = Allocations();
        frame();
        const long made = Allocations() - before;
        allocations_ += made;
        allocatingFrames_ += made > 0;
    }

    void Report(benchmark::State& state) const {
        const auto frames = static_cast<double>(state.iterations());
        state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(allocations_) / frames);
        state.counters["allocating frames"] = benchmark::Counter(static_cast<double>(allocatingFrames_));
    }

private:
    long allocations_ = 0, allocatingFrames_ = 0;
};

} // namespace bench
