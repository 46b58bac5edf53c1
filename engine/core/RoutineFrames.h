#pragma once

#include <cstddef>

namespace engine {

// Where the frames of routines live: blocks in a few sizes, kept for reuse once their routine is
// done, so that routines started again and again (a pooled object's delayed return, a fade)
// allocate only until as many of them as ever run at once have been made. Frames larger than the
// largest size come from the heap as usual. Main thread only, like the routines themselves.
class RoutineFrames {
public:
    static constexpr std::size_t kLargestKept = 1024;

    static void* Allocate(std::size_t size);
    static void Release(void* frame, std::size_t size) noexcept;
};

} // namespace engine
