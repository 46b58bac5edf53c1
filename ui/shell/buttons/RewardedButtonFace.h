#pragma once

namespace engine {
class GameObject;
}
class RewardedButton;

// The face of a rewarded button in the house style: the video icon, as high as the caption's type,
// before the caption. The icon goes once no-ads is owned, and the caption then takes the whole face.
namespace RewardedButtonFace {

// button holds rewarded and its "Caption" child.
void AddVideoIcon(engine::GameObject& button, RewardedButton& rewarded);

} // namespace RewardedButtonFace
