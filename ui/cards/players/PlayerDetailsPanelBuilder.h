#pragma once

namespace engine {
class GameObject;
}
class PlayerComparePanel;
class PlayerDetailsPanel;

// Builds the player details and the player compare screens.
namespace PlayerDetailsPanelBuilder {
PlayerDetailsPanel& Build(engine::GameObject& uiRoot);
PlayerComparePanel& BuildCompare(engine::GameObject& uiRoot);
} // namespace PlayerDetailsPanelBuilder
