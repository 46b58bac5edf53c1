#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Vector2.h"

#include <string>
#include <vector>

namespace engine {

class Scene;

// The drawing switch of a UI subtree. Switching it off (SetEnabled) hides the subtree and its
// nested canvases from drawing and hit testing, but the nodes stay active: no enable or disable
// hook of anything below runs. A nested canvas sorts with its parent canvas unless it overrides
// sorting; then its own sorting layer and order apply.
class Canvas : public Component {
public:
    Canvas();
    ~Canvas() override;

    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    bool overrideSorting = false;

    Canvas* parentCanvas() const;
    bool isRootCanvas() const { return parentCanvas() == nullptr; }
    Canvas* rootCanvas();

    // Drawn: enabled, its node active, and every canvas above it drawn too.
    bool IsShown() const;
    // Reference units to screen pixels, from the root canvas's scaler (1 without one).
    float scaleFactor() const;
    Vector2 pixelSize() const;
    Vector2 referenceSize() const;

    // Sorting as drawn: the layer's value and the order, taken from the parent unless overriding.
    int effectiveSortingLayer() const;
    int effectiveSortingOrder() const;

    // Every canvas in existence, in creation order (for the event system and the layout pass).
    static const std::vector<Canvas*>& All() { return all_; }

private:
    static inline std::vector<Canvas*> all_;
};

} // namespace engine
