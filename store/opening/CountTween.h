#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Vector2.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine::tween {
class Tween;
}

// An authored tween of a UI node: it moves by an offset and fades between two alphas of its
// graphics (texts and images) over its duration. Played, it can be listened to and rewound.
class CountTween : public engine::Component {
public:
    engine::Vector2 moveBy{};
    float fromAlpha = 1, toAlpha = 1;
    float fromScale = 1, toScale = 1;
    float duration = 0.5f;
    float delay = 0;

    void Play();
    void Rewind();
    // Listeners run once at the next completion.
    void AddCompletionListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
    void RemoveCompletionListeners() { listeners_.clear(); }

private:
    void Apply(float t);
    void Completed();

    bool captured_ = false;
    engine::Vector2 start_{};
    std::vector<std::function<void()>> listeners_;
    std::weak_ptr<engine::tween::Tween> tween_;
};
