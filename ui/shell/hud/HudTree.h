#pragma once

#include "engine/core/Math.h"
#include "engine/ui/Text.h"
#include "engine/ui/Vector2.h"

#include <initializer_list>
#include <string>

namespace engine {
class GameObject;
}
class DelayedButtonActiver;

// Layout steps of the HUD builders, in reference units of the house frame.
namespace HudTree {

// A full-width band of the given height whose top edge lies fromTop below the top of its parent
// (atTop), or whose bottom edge lies fromBottom above the bottom (!atTop).
engine::GameObject& Band(engine::GameObject& parent, std::string name, bool atTop, float height, float fromEdge);
// A text node anchored at a normalised point of its parent; the text never takes presses.
engine::Text& Label(engine::GameObject& parent, std::string name, engine::Vector2 anchor, engine::Vector2 size,
                    engine::Vector2 offset, std::string text, float fontSize, engine::Color color,
                    engine::TextAlignment alignment = engine::TextAlignment::MiddleCenter);
// A filled, rounded button face with its caption: the node carries the toolkit button, the caller
// adds the component that reacts to it.
engine::GameObject& ButtonFace(engine::GameObject& parent, std::string name, engine::Vector2 anchor,
                               engine::Vector2 size, engine::Vector2 offset, std::string caption, engine::Color face);
// The same with the caption given by its translation key, so that it follows the language.
engine::GameObject& TermButtonFace(engine::GameObject& parent, std::string name, engine::Vector2 anchor,
                                   engine::Vector2 size, engine::Vector2 offset, std::string term, engine::Color face);

// A popup's frame on its own root canvas: a dim over the court that takes every press missing the
// card, and the opaque rounded card in the middle, which is returned (its parent is the root).
engine::GameObject& PopupCard(engine::GameObject& uiRoot, std::string name, engine::Vector2 cardSize);
// Keeps the popup's buttons switched off while it opens, so that a press meant for what was on
// screen before cannot press them; the popup starts it when it opens.
DelayedButtonActiver& HoldButtonsWhileOpening(engine::GameObject& root, std::initializer_list<engine::GameObject*> buttons);

} // namespace HudTree
