#pragma once

#include "engine/tween/Tween.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine::tween {

// Tweens, callbacks and pauses placed on one timeline and driven as one tween. Callbacks fire
// when the timeline passes their time going forwards. Its default ease is Linear.
class Sequence final : public Tween {
public:
    Sequence();

    // Places tween at the end of the timeline; it leaves its runner and is driven from here.
    Sequence& Append(Tween& tween);
    // Places tween at the start of the item appended last (so they run together).
    Sequence& Join(Tween& tween);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& AppendInterval(float seconds);

private:
    struct Item {
        double start = 0;
        std::shared_ptr<Tween> tween; // none: a callback
        std::function<void()> callback;
    };

    Sequence& Place(Tween& tween, double start);
    void Apply(float easedProgress, int loop) override;
    void ResetToStart() override;

    std::vector<Item> items_;
    double lastStart_ = 0;
    double lastPosition_ = -1; // position of the previous Apply within the loop
    int lastLoop_ = 0;
};

} // namespace engine::tween
