#pragma once

namespace engine {
class ComponentRegistry;
class ResourceLoader;
}

// The component types a player figure's template names: "Player_InCourt" on the root;
// "Animator" (its "graph" is an animator graph of content's "anim/" folder), "AnimatorFigureAnimator",
// "PlayerAnimationController" (its "animatedBall" links the hand point) and
// "PlayerAnimationEventController" (its "playerInCourt" links the root) on the animated model;
// "StandingIdleBehaviour" (its "state" names the watched state of the Animator listed before it).
// content must outlive the registry.
void RegisterFigureComponents(engine::ComponentRegistry& registry, engine::ResourceLoader& content);
