#pragma once

#include "engine/ui/Vector2.h"

#include <string>

namespace engine {
class GameObject;
class Text;
class Toggle;
} // namespace engine

// The shape most small popups share: a canvas over the dimmed court with a rounded card in its
// middle, a title at the card's top, texts under it and buttons along its bottom.
namespace PopupCard {

struct Parts {
    engine::GameObject& root;
    engine::GameObject& card;
};
Parts Build(engine::GameObject& uiRoot, std::string name, engine::Vector2 cardSize, std::string titleTerm);

// A wrapped text whose centre lies fromTop below the card's top edge.
engine::Text& Body(engine::GameObject& card, std::string name, float fromTop, std::string term, float height = 150);

struct ButtonParts {
    engine::GameObject& node;
    engine::Text& caption;
};
// A button whose centre lies offset from the middle of the card's bottom edge.
ButtonParts Button(engine::GameObject& card, std::string name, std::string captionTerm, engine::Vector2 offset,
                   bool primary, float width = 380);

// A check box with its label on one row whose centre lies fromTop below the card's top edge.
engine::Toggle& CheckBox(engine::GameObject& card, std::string name, float fromTop, std::string labelTerm);

} // namespace PopupCard
