#pragma once

namespace engine {
class GameObject;
}
class PlayerLowerNavigationPanel;

// Builds the bottom of the court view in the house layout: the five slot buttons across, and the
// lower navigation row under them.
namespace LowerNavigationBuilder {
PlayerLowerNavigationPanel& Build(engine::GameObject& uiRoot);
} // namespace LowerNavigationBuilder
