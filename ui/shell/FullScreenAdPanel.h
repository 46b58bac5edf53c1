#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Canvas;
class GameObject;
class GraphicRaycaster;
class RectTransform;
class SimulatedAdNetwork;
class Text;
} // namespace engine

// Draws the simulated network's full-screen ad over everything while it plays. The ad takes every
// press for its length; its close control closes it, also before its end, when it pays nothing.
class FullScreenAdPanel : public engine::Component {
public:
    FullScreenAdPanel() : engine::Component(true) {}

    engine::SimulatedAdNetwork* network = nullptr;
    engine::Handle<engine::RectTransform> progressFill;
    engine::Handle<engine::Text> placementText, countdownText;

    void Update() override;
    // The close control.
    void Close();

private:
    void Show(bool shown);
    void WriteCountdown();

    bool screenShown_ = false;
    int shownSecondsLeft_ = -1; // the countdown as last written
};
