#pragma once

namespace engine {
class GameObject;
}
class BoosterCooldownSkipPanel;
class BoosterDetailsPanel;
class BoostersPanel;

// Builds the boosters list with its row template, the booster details screen and the cooldown-skip
// popup.
namespace BoosterScreensBuilder {
BoostersPanel& BuildBoostersPanel(engine::GameObject& uiRoot);
BoosterDetailsPanel& BuildDetailsPanel(engine::GameObject& uiRoot);
BoosterCooldownSkipPanel& BuildCooldownSkipPanel(engine::GameObject& uiRoot);
} // namespace BoosterScreensBuilder
