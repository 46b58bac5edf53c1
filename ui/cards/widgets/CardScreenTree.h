#pragma once

#include "engine/core/Math.h"

#include <initializer_list>

class AvailableCardsUI;

namespace engine {
class GameObject;
class Image;
class Toggle;
} // namespace engine

// Building steps shared by the full-screen card screens (player upgrade, star-up, boosters): they
// sit over the bars and under the popups, leave the top bar in view and close with one button.
namespace CardScreenTree {

// Over the slot buttons and the lower navigation, which would otherwise take the screen's presses.
int FullScreenOrder();
// The screen's ground below the top bar; it takes the presses meant for what lies behind.
engine::GameObject& Backdrop(engine::GameObject& root);
// The area below the top bar that the screen's parts are placed in.
engine::GameObject& Content(engine::GameObject& root);
// The close button at the top right of the content.
engine::GameObject& CloseButton(engine::GameObject& content);
// The bar of owned over needed cards, filling the node: a rounded ground, its fill and the count.
AvailableCardsUI& AvailableCardsBar(engine::GameObject& barNode);
// The face shows on while the toggle is on.
void TintWhenOn(engine::Toggle& toggle, engine::Image& face, engine::Color on, engine::Color off);
// Exactly one of the toggles is on: turning one on turns the others off, and the one that is on
// takes no press.
void MakeExclusive(std::initializer_list<engine::Toggle*> toggles);

} // namespace CardScreenTree
