/*
 * Builds the scale tween on the default runner, starting from the node's current scale.
 */
#include "ui/shell/hud/ScaleTween.h"

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/tween/TweenRunner.h"

engine::tween::Tween& ScaleTween(engine::GameObject& node, float scale, float seconds) {
    // The getter and setter hold a handle instead of the reference, so a call after the node is
    // gone reads unit scale and writes nothing.
    engine::Handle<engine::GameObject> target(&node);
    return engine::tween::TweenRunner::Default()
        .To<engine::Vector3>([target] { return target ? target->localScale : engine::Vector3{1, 1, 1}; },
                             [target](engine::Vector3 value) {
                                 if (target) target->localScale = value;
                             },
                             engine::Vector3{scale, scale, 1}, seconds)
        .SetLink(node);
}
