#pragma once

namespace engine {
class GameObject;
}
class PlayerUpgradePanel;

// Builds the player upgrade panel: the header with the player's name, rarity, stars, level and
// income, the star-up state, the four stat rows with their upgrade buttons, the multiplier
// toggles, the stats and perks tabs and the buttons around them.
namespace PlayerUpgradePanelBuilder {
PlayerUpgradePanel& Build(engine::GameObject& uiRoot);
}
