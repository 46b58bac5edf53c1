#pragma once

#include "engine/core/Handle.h"

#include <functional>

namespace engine {
class Canvas;
class GameObject;
class GraphicRaycaster;
} // namespace engine

// Switches one node's canvas (drawing) and its hit-tester (input) together. Switching a canvas
// never runs the enable hooks of the nodes below it, so a hidden panel keeps its subscriptions.
class CanvasController {
public:
    // Takes the canvas and hit-tester of node; the hit-tester follows the canvas's current state.
    CanvasController(engine::GameObject& node, std::function<void(bool)> listener = {});

    void EnableCanvas();
    void DisableCanvas();
    bool IsCanvasEnabled() const { return isCanvasEnabled; }

private:
    engine::Handle<engine::Canvas> canvas;
    engine::Handle<engine::GraphicRaycaster> gr;
    bool isCanvasEnabled = false;
    std::function<void(bool)> listener;
};
