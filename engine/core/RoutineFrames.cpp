#include "engine/core/RoutineFrames.h"

#include <array>
#include <new>

namespace engine {

namespace {

constexpr std::size_t kGrain = 64;
constexpr std::size_t kClasses = RoutineFrames::kLargestKept / kGrain;

// A kept block, linked through its own first bytes.
struct FreeBlock {
    FreeBlock* next;
};

std::array<FreeBlock*, kClasses>& FreeLists() {
    static std::array<FreeBlock*, kClasses> lists{};
    return lists;
}

std::size_t ClassOf(std::size_t size) { return (size + kGrain - 1) / kGrain - 1; }

} // namespace

void* RoutineFrames::Allocate(std::size_t size) {
    if (size == 0 || size > kLargestKept) return ::operator new(size);
    const std::size_t kind = ClassOf(size);
    FreeBlock*& head = FreeLists()[kind];
    if (FreeBlock* block = head) {
        head = block->next;
        return block;
    }
    return ::operator new((kind + 1) * kGrain);
}

void RoutineFrames::Release(void* frame, std::size_t size) noexcept {
    if (!frame) return;
    if (size == 0 || size > kLargestKept) {
        ::operator delete(frame);
        return;
    }
    FreeBlock*& head = FreeLists()[ClassOf(size)];
    head = new (frame) FreeBlock{head};
}

} // namespace engine
