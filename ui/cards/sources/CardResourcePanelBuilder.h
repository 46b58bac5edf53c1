#pragma once

namespace engine {
class GameObject;
}
class CardResourcePanel;

// Builds the card-source popup: the card on top with its count, the list of sources below it
// with one line template per kind (plain, with a restock countdown, with a fame tier), and the
// close button.
namespace CardResourcePanelBuilder {
CardResourcePanel& Build(engine::GameObject& uiRoot);
}
