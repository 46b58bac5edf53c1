#pragma once

namespace engine {
class GameObject;
}
class BoosterCooldownSkipPanel;
class BoostersPanel;

// Builds the boosters list with its row template, and the cooldown-skip popup.
namespace BoosterScreensBuilder {
BoostersPanel& BuildBoostersPanel(engine::GameObject& uiRoot);
BoosterCooldownSkipPanel& BuildCooldownSkipPanel(engine::GameObject& uiRoot);
} // namespace BoosterScreensBuilder
