#pragma once

#include "engine/core/Math.h"
#include "engine/ui/Vector2.h"

#include <string>

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine

class BoosterCardWithImageVisualSetter;
class PlayerCardWithImageVisualSetter;

// The parts the small list cards share (the inventory grid's items, a pack's card lists): the
// face, the pictures and captions, and the bodies of the player and booster cards. What each list
// adds on top (its lock, markers, badges, buttons) stays with that list's builder.
namespace CardItemParts {

// Reference units of one card.
inline constexpr engine::Vector2 kCardSize{240, 330};

// Whether the card's face takes presses (the inventory's cards are pressed, the lists' are not).
enum class FacePresses { Taken, Ignored };

// An image that takes no presses: only the card's face may, so a tap anywhere on it is the card's.
engine::Image& Picture(engine::GameObject& parent, std::string name, engine::Vector2 anchor, engine::Vector2 size,
                       engine::Vector2 offset, engine::Color color, std::string sprite = "");

// A centred line of text across the card, bottom-anchored, that takes no presses.
engine::Text& Caption(engine::GameObject& parent, std::string name, engine::Vector2 offset, float height, float size,
                      engine::Color color);

// The card's frame, stretched over it; the setter chooses its sprite.
engine::Image& Face(engine::GameObject& root, FacePresses presses);

// A player card's star-up glow, face, unlock fill, portrait, name, stars and count bar, handed to
// the setter. Returns the portrait, which the setters also keep as the player's texture.
engine::Image& BuildPlayerCardBody(engine::GameObject& root, PlayerCardWithImageVisualSetter& setter,
                                   FacePresses presses);

struct BoosterCardBody {
    engine::Image& texture;    // the booster's picture
    engine::GameObject& countRow;
    engine::Image& countBackdrop;
};

// A booster card's face, picture, type icon, name, rarity and count row, handed to the setter.
BoosterCardBody BuildBoosterCardBody(engine::GameObject& root, BoosterCardWithImageVisualSetter& setter,
                                     FacePresses presses);

} // namespace CardItemParts
