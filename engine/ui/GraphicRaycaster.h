#pragma once

#include "engine/core/Component.h"

namespace engine {

// Lets the graphics of the canvas on the same node take pointer events; nested canvases need
// their own. Disabling it leaves the canvas drawn but transparent to input.
class GraphicRaycaster : public Component {};

} // namespace engine
