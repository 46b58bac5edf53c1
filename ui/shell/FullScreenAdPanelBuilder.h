#pragma once

namespace engine {
class GameObject;
class SimulatedAdNetwork;
} // namespace engine
class FullScreenAdPanel;

// Builds the simulated network's full-screen ad: a dark screen over everything with the placement,
// a progress bar, the time to the reward and the close control at the top right.
namespace FullScreenAdPanelBuilder {
FullScreenAdPanel& Build(engine::GameObject& uiRoot, engine::SimulatedAdNetwork& network);
}
