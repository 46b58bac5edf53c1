#include "engine/tween/TweenRunner.h"

#include "engine/core/Loop.h"

#include <algorithm>

namespace engine::tween {
namespace {

// A tween with no value of its own: it only waits out its duration, then completes.
class WaitTween final : public Tween {
public:
    explicit WaitTween(float duration) : Tween(duration) {}

private:
    void Apply(float, int) override {}
};

} // namespace

TweenRunner& TweenRunner::Default() {
    static TweenRunner runner;
    return runner;
}

TweenRunner::~TweenRunner() { KillAll(); }

Tween& TweenRunner::DelayedCall(float delay, std::function<void()> callback) {
    return Add(std::make_shared<WaitTween>(delay)).SetEase(Ease::Linear).OnComplete(std::move(callback));
}

void TweenRunner::Tick(float scaledDeltaTime, float unscaledDeltaTime) {
    // By index and up to the count at entry: callbacks may start new tweens, which wait a frame.
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Tween& t = *tweens_[i];
        if (t.parent_) continue;
        t.Advance(t.unscaled_ ? unscaledDeltaTime : scaledDeltaTime);
    }
    std::erase_if(tweens_, [](const std::shared_ptr<Tween>& t) { return t->parent_ || t->killed_; });
}

void TweenRunner::Attach(Loop& loop) {
    loop.OnLateTick([this](float scaled, float unscaled) { Tick(scaled, unscaled); });
}

void TweenRunner::KillAll(bool complete) {
    // Completing may call back into the runner; work on a stable copy of the list.
    const auto tweens = tweens_;
    for (const auto& t : tweens)
        if (!t->parent_) t->Kill(complete);
    std::erase_if(tweens_, [](const std::shared_ptr<Tween>& t) { return t->parent_ || t->killed_; });
}

std::size_t TweenRunner::ActiveCount() const {
    return static_cast<std::size_t>(std::count_if(tweens_.begin(), tweens_.end(),
                                                  [](const auto& t) { return !t->parent_ && !t->killed_; }));
}

} // namespace engine::tween
