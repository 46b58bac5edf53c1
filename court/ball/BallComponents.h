#pragma once

namespace engine {
class ComponentRegistry;
}

// Lets the ball templates name the ball's components: the ball itself, its physics body, its trail
// and the glower that brings the trail on.
void RegisterBallComponents(engine::ComponentRegistry& registry);
