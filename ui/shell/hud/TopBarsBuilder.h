#pragma once

namespace engine {
class GameObject;
}
class TopPanel;
class UpperNavigationPanel;

// Builds the two top bars of the house layout: the top bar with the totals, the level and the XP
// bar, and the upper navigation under it.
namespace TopBarsBuilder {
TopPanel& BuildTopPanel(engine::GameObject& uiRoot);
UpperNavigationPanel& BuildUpperNavigationPanel(engine::GameObject& uiRoot);
} // namespace TopBarsBuilder
