#include "engine/tween/Sequence.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine::tween {

Sequence::Sequence() : Tween(0) { SetEase(Ease::Linear); }

Sequence& Sequence::Place(Tween& tween, double start) {
    if (tween.parent_ || tween.started_ || &tween == this)
        throw std::invalid_argument("a tween joins a sequence before it starts, and only one");
    const double length = tween.delay_ + tween.TotalDuration();
    if (std::isinf(length)) throw std::invalid_argument("an endless tween cannot be part of a sequence");
    tween.parent_ = this;
    items_.push_back(Item{start, tween.shared_from_this(), {}});
    lastStart_ = start;
    SetDuration(static_cast<float>(std::max<double>(Duration(), start + length)));
    return *this;
}

Sequence& Sequence::Append(Tween& tween) { return Place(tween, Duration()); }

Sequence& Sequence::Join(Tween& tween) { return Place(tween, lastStart_); }

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    items_.push_back(Item{Duration(), nullptr, std::move(callback)});
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (seconds > 0) SetDuration(Duration() + seconds);
    return *this;
}

void Sequence::Apply(float easedProgress, int loop) {
    const double length = Duration();
    if (loop != lastLoop_) {
        // Close the loop that was left before showing the new one.
        const bool wasForwards = loopType_ == LoopType::Restart || lastLoop_ % 2 == 0;
        if (wasForwards) Apply(1, lastLoop_);
        if (loopType_ == LoopType::Restart) ResetToStart();
        else if (loop % 2 == 0) lastPosition_ = -1; // forwards again: its callbacks fire anew
        lastLoop_ = loop;
    }
    const double position = easedProgress * length;
    for (const Item& item : items_) {
        if (item.tween) {
            item.tween->Seek(position - item.start);
        } else if (item.start > lastPosition_ && item.start <= position) {
            item.callback();
            if (killed_) return; // the callback killed this sequence
        }
    }
    lastPosition_ = position;
}

void Sequence::ResetToStart() {
    for (auto it = items_.rbegin(); it != items_.rend(); ++it)
        if (it->tween && it->tween->started_) {
            it->tween->ResetToStart();
            it->tween->complete_ = false;
        }
    lastPosition_ = -1;
    lastLoop_ = 0;
}

} // namespace engine::tween
