#pragma once

#include <string>
#include <vector>

namespace engine {
class Scene;
}

// A development aid: every content-size fitter and grid, horizontal or vertical layout group of
// the scene whose node has no LayoutHelperManager (and so is laid out again every frame).
class FindLayoutObjectsWithoutLayoutHelper {
public:
    // Logs "<path> has no LayoutHelper!!!" for each one and returns the paths ("/Root/.../Node").
    static std::vector<std::string> FindObjects(const engine::Scene& scene);
};
