#pragma once

#include "engine/ui/Graphic.h"

namespace engine {
namespace camera {
class RenderTexture;
}

// A render texture shown in the node's rectangle, tinted by the colour; nothing while the texture
// has no picture (none set, released, or not drawn yet).
class RawImage : public Graphic {
public:
    const camera::RenderTexture* texture = nullptr; // not owned
};

} // namespace engine
