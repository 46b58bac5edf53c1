#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <string>

namespace engine {

// A line of text in the 3D scene, drawn centred on its object's world position and turned to face
// the camera, in the window's bold type.
class WorldText : public Component {
public:
    std::string text;
    float height = 0.5f; // world units from the face's ascender to its descender
    Color color{1, 1, 1, 1};
    // A thin dark edge that keeps the text readable over the court; alpha 0 draws none.
    Color outline{0, 0, 0, 0.8f};
};

} // namespace engine
