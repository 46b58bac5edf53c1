#pragma once

#include <vector>

namespace engine {

class Canvas;
class Scene;

// The order in which canvases are drawn, and so hit-tested in reverse: by sorting layer, then
// sorting order, then hierarchy. Only canvases that sort by themselves (roots and those that
// override sorting) have their own place; the others are drawn inside their parent's walk.
namespace CanvasOrder {

bool SortsAlone(const Canvas& canvas);
bool DrawsBefore(const Canvas& a, const Canvas& b);
// Fills out with the shown canvases of scene that sort by themselves, first drawn first. Reuses
// out's storage, so that a steady frame allocates nothing.
void CollectShown(const Scene& scene, std::vector<Canvas*>& out);

} // namespace CanvasOrder
} // namespace engine
