/*
 * Registers one handler for each distinct operation name in an animator graph and passes the event
 * to the PlayerAnimationEventController on the same object. Without a controller the event is
 * dropped silently.
 */
#include "court/figures/FigureAnimationEvents.h"

#include "court/figures/PlayerAnimationEventController.h"
#include "engine/anim/AnimatorGraph.h"
#include "engine/core/GameObject.h"

// The graph is only read here; no reference to it is kept.
FigureAnimationEvents::FigureAnimationEvents(const engine::anim::AnimatorGraph& graph) {
    for (const auto& state : graph.states())
        for (const auto& event : state.events)
            if (!HasAnimationEvent(event.operation))
                RegisterAnimationEvent(event.operation, [this, operation = event.operation] { Forward(operation); });
}

void FigureAnimationEvents::Forward(std::string_view operation) {
    if (auto* controller = gameObject().GetComponent<PlayerAnimationEventController>()) controller->OnAnimationEvent(operation);
}
