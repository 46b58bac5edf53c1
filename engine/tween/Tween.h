#pragma once

#include "engine/core/Math.h"
#include "engine/core/ObjectId.h"
#include "engine/tween/Curve.h"
#include "engine/tween/Ease.h"

#include <functional>
#include <memory>
#include <optional>

namespace engine {
class Object;
}

namespace engine::tween {

class Sequence;
class TweenRunner;

enum class LoopType {
    Restart, // every loop runs from the start again
    Yoyo,    // every other loop runs backwards
};

// Endless looping, for SetLoops.
inline constexpr int kInfiniteLoops = -1;

// A timed animation run by a TweenRunner, either on its own or as part of a Sequence.
// Timeline: the delay, then loops x duration. A duration of 0 or less completes at its first
// update once the delay has passed. A completed tween is killed unless auto-kill is off, in which
// case it stays at its end, paused, and can be rewound and played again.
// Setters return the tween so that settings chain after creation; a tween that is part of a
// sequence is driven by its sequence, and Kill, Pause, Play and Rewind act on that sequence.
class Tween : public std::enable_shared_from_this<Tween> {
public:
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;
    virtual ~Tween() = default;

    // The default ease is OutQuad.
    Tween& SetEase(Ease ease);
    Tween& SetEase(Curve curve);
    Tween& SetDelay(float seconds);
    // count < 0 (kInfiniteLoops) loops for ever; a huge count is endless in practice.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    // true: advances by real frame time, whatever the time scale.
    Tween& SetUpdate(bool unscaledTime);
    Tween& SetAutoKill(bool autoKill);
    // The tween is killed (without completing) once object is destroyed.
    Tween& SetLink(const Object& object);
    Tween& OnComplete(std::function<void()> callback);

    // Stops the tween for good; with complete, it first jumps to its end and completes.
    void Kill(bool complete = false);
    void Pause();
    void Play();
    // Back to the start values and the start of the delay, paused.
    void Rewind();
    // Jumps to the end and completes.
    void Complete();

    bool IsActive() const { return !Root().killed_; }
    bool IsPlaying() const;
    bool IsComplete() const { return complete_; }
    float Duration() const { return duration_; }
    // The whole timeline after the delay; infinite for endless loops.
    double TotalDuration() const;

protected:
    explicit Tween(float duration) : duration_(duration) {}

    // Called once when the tween first passes its delay.
    virtual void Begin() {}
    // Shows the tween at eased progress 0..1 of a loop; loop counts the loops started.
    virtual void Apply(float easedProgress, int loop) = 0;
    // Shows the start state again without side effects.
    virtual void ResetToStart();

    void SetDuration(float duration) { duration_ = duration; }

private:
    friend class Sequence;
    friend class TweenRunner;

    Tween& Root();
    const Tween& Root() const;
    // Advances a top-level tween by dt seconds of its own clock.
    void Advance(double dt);
    // Places the tween at position seconds after its delay.
    void Goto(double position);
    // Places a nested tween at time seconds from its start in the parent, delay included.
    void Seek(double time);
    // Shows the end (position end) and completes.
    void Finish(double end);
    float Eased(float t) const;

    float duration_;
    float delay_ = 0;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    Ease ease_ = Ease::OutQuad;
    std::optional<Curve> curve_;
    bool unscaled_ = false;
    bool autoKill_ = true;
    ObjectId link_;
    std::function<void()> onComplete_;

    Tween* parent_ = nullptr;
    double delayLeft_ = 0;
    double position_ = 0;
    bool started_ = false;
    bool paused_ = false;
    bool complete_ = false;
    bool killed_ = false;
};

// What the tween of a value of type T needs: start + (end - start) * t.
template <typename T>
T Interpolate(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

// Colours have no arithmetic of their own; they tween channel by channel.
template <>
inline Color Interpolate(const Color& from, const Color& to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

// Tweens a value read by a getter and written by a setter, from the value at its start to end.
template <typename T>
class ValueTween final : public Tween {
public:
    ValueTween(std::function<T()> getter, std::function<void(T)> setter, T end, float duration)
        : Tween(duration), getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}

    const T& endValue() const { return end_; }

private:
    void Begin() override { start_ = getter_(); }
    void Apply(float easedProgress, int) override { setter_(Interpolate(start_, end_, easedProgress)); }

    std::function<T()> getter_;
    std::function<void(T)> setter_;
    T start_{};
    T end_;
};

// Keeps a tween alive for checks and control without owning it: reads as inactive once the
// tween is killed or done.
class TweenHandle {
public:
    TweenHandle() = default;
    TweenHandle(Tween& tween) : tween_(tween.shared_from_this()) {} // NOLINT: implicit by design

    bool IsActive() const;
    bool IsPlaying() const;
    void Kill(bool complete = false);
    void Pause();
    void Play();
    void Rewind();
    // The tween while it is active, else nullptr.
    Tween* Get() const;

private:
    std::weak_ptr<Tween> tween_;
};

} // namespace engine::tween
