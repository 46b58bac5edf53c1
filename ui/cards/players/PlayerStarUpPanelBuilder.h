#pragma once

namespace engine {
class GameObject;
}
class PlayerStarUpPanel;

// Builds the star-up panel: the card before and after (name, stars, income multiplier), the
// flash of the press, the star-up button and the close button.
namespace PlayerStarUpPanelBuilder {
PlayerStarUpPanel& Build(engine::GameObject& uiRoot);
}
