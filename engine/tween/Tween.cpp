#include "engine/tween/Tween.h"

#include "engine/core/Object.h"

#include <cmath>
#include <limits>

namespace engine::tween {

Tween& Tween::SetEase(Ease ease) {
    ease_ = ease;
    curve_.reset();
    return *this;
}

Tween& Tween::SetEase(Curve curve) {
    curve_ = std::move(curve);
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    delay_ = seconds > 0 ? seconds : 0;
    if (!started_) delayLeft_ = delay_;
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    loops_ = count < 0 ? kInfiniteLoops : (count == 0 ? 1 : count);
    loopType_ = type;
    return *this;
}

Tween& Tween::SetUpdate(bool unscaledTime) {
    unscaled_ = unscaledTime;
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    autoKill_ = autoKill;
    return *this;
}

Tween& Tween::SetLink(const Object& object) {
    link_ = object.GetObjectId();
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    onComplete_ = std::move(callback);
    return *this;
}

Tween& Tween::Root() {
    Tween* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

const Tween& Tween::Root() const { return const_cast<Tween*>(this)->Root(); }

bool Tween::IsPlaying() const {
    const Tween& root = Root();
    return !root.killed_ && !root.paused_ && !root.complete_;
}

double Tween::TotalDuration() const {
    if (loops_ == kInfiniteLoops) return std::numeric_limits<double>::infinity();
    return duration_ > 0 ? static_cast<double>(duration_) * loops_ : 0;
}

float Tween::Eased(float t) const { return curve_ ? curve_->Evaluate(t) : Evaluate(ease_, t); }

void Tween::Kill(bool complete) {
    Tween& root = Root();
    if (root.killed_) return;
    if (complete && !root.complete_) root.Complete();
    root.killed_ = true;
}

void Tween::Pause() { Root().paused_ = true; }
void Tween::Play() { Root().paused_ = false; }

void Tween::Rewind() {
    Tween& root = Root();
    if (root.killed_) return;
    if (root.started_) root.ResetToStart();
    root.position_ = 0;
    root.delayLeft_ = root.delay_;
    root.complete_ = false;
    root.paused_ = true;
}

void Tween::Complete() {
    Tween& root = Root();
    if (root.killed_ || root.complete_) return;
    if (!root.started_) {
        root.started_ = true;
        root.Begin();
    }
    root.delayLeft_ = 0;
    // An endless tween completes at the end of its current loop.
    const double total = root.TotalDuration();
    const double end = !std::isinf(total) ? total : root.duration_ <= 0 ? 0 : (std::floor(root.position_ / root.duration_) + 1) * root.duration_;
    root.Finish(end);
}

void Tween::ResetToStart() { Apply(Eased(0), 0); }

void Tween::Advance(double dt) {
    if (killed_ || paused_ || complete_) return;
    if (link_.IsSet() && !link_.IsAlive()) {
        killed_ = true;
        return;
    }
    if (delayLeft_ > 0) {
        delayLeft_ -= dt;
        if (delayLeft_ > 0) return;
        dt = -delayLeft_;
        delayLeft_ = 0;
    }
    if (!started_) {
        started_ = true;
        Begin();
    }
    position_ += dt;
    Goto(position_);
}

void Tween::Goto(double position) {
    const double total = TotalDuration();
    if (duration_ <= 0 || position >= total) {
        Finish(total);
        return;
    }
    complete_ = false; // a nested tween placed back inside its timeline by a looping parent
    const int loop = static_cast<int>(position / duration_);
    float t = static_cast<float>((position - loop * static_cast<double>(duration_)) / duration_);
    if (loopType_ == LoopType::Yoyo && loop % 2 == 1) t = 1 - t;
    Apply(Eased(t), loop);
}

void Tween::Finish(double end) {
    if (complete_) return;
    position_ = end;
    const int lastLoop = loops_ == kInfiniteLoops ? static_cast<int>(end / (duration_ > 0 ? duration_ : 1)) - 1 : loops_ - 1;
    const bool backwards = loopType_ == LoopType::Yoyo && lastLoop % 2 == 1;
    Apply(Eased(backwards ? 0.0f : 1.0f), lastLoop < 0 ? 0 : lastLoop);
    complete_ = true;
    if (!parent_ && autoKill_) killed_ = true;
    else if (!parent_) paused_ = true;
    if (onComplete_) onComplete_();
}

void Tween::Seek(double time) {
    const double position = time - delay_;
    if (position < 0) {
        if (started_) ResetToStart();
        complete_ = false;
        return;
    }
    if (!started_) {
        started_ = true;
        Begin();
    }
    if (complete_ && position >= TotalDuration()) return;
    Goto(position);
}

bool TweenHandle::IsActive() const { return Get() != nullptr; }

bool TweenHandle::IsPlaying() const {
    const Tween* t = Get();
    return t && t->IsPlaying();
}

void TweenHandle::Kill(bool complete) {
    if (Tween* t = Get()) t->Kill(complete);
}
void TweenHandle::Pause() {
    if (Tween* t = Get()) t->Pause();
}
void TweenHandle::Play() {
    if (Tween* t = Get()) t->Play();
}
void TweenHandle::Rewind() {
    if (Tween* t = Get()) t->Rewind();
}

Tween* TweenHandle::Get() const {
    Tween* t = tween_.lock().get(); // the runner or a sequence keeps it alive while active
    return t && t->IsActive() ? t : nullptr;
}

} // namespace engine::tween
