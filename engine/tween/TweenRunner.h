#pragma once

#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace engine {
class Loop;
}

namespace engine::tween {

// Owns and advances the running tweens. Hook it to the loop's late tick; each tween takes the
// scaled or the unscaled frame time as it asked. Ticking allocates nothing: tweens made during a
// tick start advancing from the next one.
class TweenRunner {
public:
    // The runner the game uses.
    static TweenRunner& Default();

    TweenRunner() = default;
    TweenRunner(const TweenRunner&) = delete;
    TweenRunner& operator=(const TweenRunner&) = delete;
    ~TweenRunner();

    // Tweens the value behind getter/setter to end over duration seconds.
    template <typename T>
    ValueTween<T>& To(std::function<T()> getter, std::function<void(T)> setter, T end, float duration) {
        return Add(std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), end, duration));
    }
    // Calls callback after delay seconds (scaled unless set otherwise).
    Tween& DelayedCall(float delay, std::function<void()> callback);
    Sequence& CreateSequence() { return Add(std::make_shared<Sequence>()); }

    void Tick(float scaledDeltaTime, float unscaledDeltaTime);
    void Attach(Loop& loop);

    void KillAll(bool complete = false);
    // Top-level tweens not yet killed.
    std::size_t ActiveCount() const;

private:
    template <typename T>
    T& Add(std::shared_ptr<T> tween) {
        T& ref = *tween;
        tweens_.push_back(std::move(tween));
        return ref;
    }

    std::vector<std::shared_ptr<Tween>> tweens_;
};

} // namespace engine::tween
