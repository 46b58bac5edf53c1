#pragma once

namespace engine {
class GameObject;
namespace camera {
class RenderTexture;
}
} // namespace engine
class PlayerStarUpPanel;

// Builds the star-up panel: its faces before and after (texts, the card with the player's figure
// drawn from `figure`, the income multiplier), the show of the press, the star-up, continue and
// close buttons.
namespace PlayerStarUpPanelBuilder {
PlayerStarUpPanel& Build(engine::GameObject& uiRoot, engine::camera::RenderTexture& figure);
}
