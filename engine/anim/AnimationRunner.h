#pragma once

#include <cstddef>
#include <vector>

namespace engine {
class Loop;
}

namespace engine::anim {

// Which frame time an animator or director runs on.
enum class UpdateTime {
    Scaled,   // slows down and stops with the time scale
    Unscaled, // real frame time, for UI that must move while the game is paused
};

// Something the animation runner advances once a frame: animators and timeline directors.
class FrameAdvanced {
public:
    // Called with the frame's scaled and unscaled seconds; each user picks the one it runs on.
    virtual void AdvanceFrame(float scaledDeltaTime, float unscaledDeltaTime) = 0;

protected:
    ~FrameAdvanced() = default;
};

// Advances the live animators and directors in the loop's late tick, in the order they became
// live. Callbacks may add and remove entries while it runs: an entry added during a tick waits
// for the next one, and a removed one is skipped at once. Ticking allocates nothing. A runner
// must outlive the animators and directors that use it.
class AnimationRunner {
public:
    // The runner the game uses.
    static AnimationRunner& Default();

    AnimationRunner() = default;
    AnimationRunner(const AnimationRunner&) = delete;
    AnimationRunner& operator=(const AnimationRunner&) = delete;

    void Add(FrameAdvanced& entry);
    void Remove(FrameAdvanced& entry);
    bool Contains(const FrameAdvanced& entry) const;
    std::size_t Count() const;

    void Tick(float scaledDeltaTime, float unscaledDeltaTime);
    void Attach(Loop& loop);

private:
    std::vector<FrameAdvanced*> entries_; // removed entries are null until the tick ends
    bool ticking_ = false;
};

} // namespace engine::anim
