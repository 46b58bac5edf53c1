#pragma once

namespace engine {
class ComponentRegistry;
}

// Lets court scenes name the camera rig's components: the virtual cameras, the dolly path and its
// follower, the slot cameras, the dolly manager, and the unlock sequence's timeline and controller.
void RegisterCourtCameraComponents(engine::ComponentRegistry& registry);
