#pragma once

namespace engine {
class GameObject;
}
class CardPackOpeningPanel;
class ReferenceManager;

// Builds the pack-opening popup: the pack, the touch area, the skip button and the count of cards
// left, the three detail panels, the summary with its card list and claim, the effects, and the
// count animation on the large player and booster cards (taken from the registry).
namespace PackOpeningBuilder {
CardPackOpeningPanel& Build(engine::GameObject& uiRoot, ReferenceManager& references);
}
