#pragma once

#include "engine/ui/Vector2.h"
#include "ui/cards/widgets/CardItemParts.h"

namespace engine {
class GameObject;
}

// The small cards of a pack's card lists (a store item's possible cards, a pack opening's
// summary): player, booster and currency faces with their widget and setter. These are the
// templates of the lists' pools; the cards take no presses.
namespace StoreDetailCardItemBuilder {

inline constexpr engine::Vector2 kCardSize = CardItemParts::kCardSize;

engine::GameObject& BuildPlayerCard(engine::GameObject& parent);
engine::GameObject& BuildBoosterCard(engine::GameObject& parent);
engine::GameObject& BuildCurrencyCard(engine::GameObject& parent);

} // namespace StoreDetailCardItemBuilder
