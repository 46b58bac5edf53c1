#pragma once

#include "engine/core/Math.h"
#include "engine/ui/Text.h"
#include "engine/ui/Vector2.h"

#include <string>

namespace engine {
class GameObject;
}

// Layout steps of the HUD builders, in reference units of the house frame.
namespace HudTree {

// A full-width band of the given height whose top edge lies fromTop below the top of its parent
// (atTop), or whose bottom edge lies fromBottom above the bottom (!atTop).
engine::GameObject& Band(engine::GameObject& parent, std::string name, bool atTop, float height, float fromEdge);
// A text node anchored at a normalised point of its parent; the text never takes presses.
engine::Text& Label(engine::GameObject& parent, std::string name, engine::Vector2 anchor, engine::Vector2 size,
                    engine::Vector2 offset, std::string text, float fontSize, engine::Color color,
                    engine::TextAlignment alignment = engine::TextAlignment::MiddleCenter);
// A filled, rounded button face with its caption, a translation key ("" for none): the node carries
// the toolkit button, the caller adds the component that reacts to it.
engine::GameObject& ButtonFace(engine::GameObject& parent, std::string name, engine::Vector2 anchor,
                               engine::Vector2 size, engine::Vector2 offset, std::string caption, engine::Color face);

} // namespace HudTree
