#pragma once

#include "engine/ui/Vector2.h"
#include "ui/cards/widgets/CardItemParts.h"

namespace engine {
class GameObject;
} // namespace engine

// The inventory grid's two item kinds, each a card face with its widget, setter and card button.
// These are the templates of the list's pools.
namespace InventoryCardItemBuilder {

// Reference units of one grid cell.
inline constexpr engine::Vector2 kCardSize = CardItemParts::kCardSize;

// The card pictures load through the screens' shared catalogue.
engine::GameObject& BuildPlayerCard(engine::GameObject& parent);
engine::GameObject& BuildBoosterCard(engine::GameObject& parent);

// A built item outside the grid (the card on top of another screen): centred in its parent, its
// button off, so that it shows and takes no press.
engine::GameObject& ShownOnly(engine::GameObject& item);

} // namespace InventoryCardItemBuilder
