#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/SortingLayers.h"

#include <algorithm>

namespace engine {

Canvas::Canvas() { all_.push_back(this); }

Canvas::~Canvas() { std::erase(all_, this); }

Canvas* Canvas::parentCanvas() const {
    for (const GameObject* o = gameObject().parent(); o; o = o->parent())
        if (auto* c = o->GetComponent<Canvas>()) return c;
    return nullptr;
}

Canvas* Canvas::rootCanvas() {
    Canvas* c = this;
    while (Canvas* up = c->parentCanvas()) c = up;
    return c;
}

bool Canvas::IsShown() const {
    if (!isActiveAndEnabled()) return false;
    const Canvas* up = parentCanvas();
    return !up || up->IsShown();
}

Vector2 Canvas::pixelSize() const {
    return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

float Canvas::scaleFactor() const {
    const Canvas* root = this;
    while (const Canvas* up = root->parentCanvas()) root = up;
    const auto* scaler = root->gameObject().GetComponent<CanvasScaler>();
    return scaler ? scaler->ScaleFactorFor(pixelSize()) : 1;
}

Vector2 Canvas::referenceSize() const {
    const float k = scaleFactor();
    return pixelSize() / (k > 0 ? k : 1);
}

int Canvas::effectiveSortingLayer() const {
    const Canvas* up = parentCanvas();
    return up && !overrideSorting ? up->effectiveSortingLayer() : SortingLayers::ValueOf(sortingLayerName);
}

int Canvas::effectiveSortingOrder() const {
    const Canvas* up = parentCanvas();
    return up && !overrideSorting ? up->effectiveSortingOrder() : sortingOrder;
}

} // namespace engine
