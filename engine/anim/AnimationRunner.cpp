#include "engine/anim/AnimationRunner.h"

#include "engine/core/Loop.h"

#include <algorithm>

namespace engine::anim {

AnimationRunner& AnimationRunner::Default() {
    static AnimationRunner runner;
    return runner;
}

void AnimationRunner::Add(FrameAdvanced& entry) {
    if (!Contains(entry)) entries_.push_back(&entry);
}

void AnimationRunner::Remove(FrameAdvanced& entry) {
    auto it = std::find(entries_.begin(), entries_.end(), &entry);
    if (it == entries_.end()) return;
    if (ticking_)
        *it = nullptr;
    else
        entries_.erase(it);
}

bool AnimationRunner::Contains(const FrameAdvanced& entry) const {
    return std::find(entries_.begin(), entries_.end(), &entry) != entries_.end();
}

std::size_t AnimationRunner::Count() const {
    return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), [](auto* e) { return e; }));
}

void AnimationRunner::Tick(float scaledDeltaTime, float unscaledDeltaTime) {
    ticking_ = true;
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i)
        if (FrameAdvanced* entry = entries_[i]) entry->AdvanceFrame(scaledDeltaTime, unscaledDeltaTime);
    ticking_ = false;
    std::erase(entries_, nullptr);
}

void AnimationRunner::Attach(Loop& loop) {
    loop.OnLateTick([this](float scaled, float unscaled) { Tick(scaled, unscaled); });
}

} // namespace engine::anim
