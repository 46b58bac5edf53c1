/*
 * Builds a linked tween that reads and writes the rect's anchored x through a handle.
 */
#include "ui/shell/buttons/SlideIn.h"

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/RectTransform.h"

engine::tween::TweenHandle SlideAnchoredX(engine::RectTransform& rect, float x, float seconds) {
    // The callbacks can run after this call returns, so they check the handle each time instead of
    // holding a bare reference.
    engine::Handle<engine::RectTransform> target(&rect);
    return engine::tween::TweenRunner::Default()
        .To<float>([target] { return target ? target->anchoredPosition.x : 0.0f; },
                   [target](float value) {
                       if (target) target->anchoredPosition.x = value;
                   },
                   x, seconds)
        .SetEase(engine::tween::Ease::OutSine)
        .SetLink(rect);
}
