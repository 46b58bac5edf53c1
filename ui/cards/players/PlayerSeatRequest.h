#pragma once

#include <functional>

class Card_Player_SO;
class Slot_SO;

// The seat buttons of the player details and compare screens. With a slot the player is seated
// there (the slot service may first ask by popup) and the court view of that slot follows; with
// none the overview's slot markers take the player for placing. Once it happens the asking
// screen closes (closeScreen), with the inventory and the bar that no longer fits.
namespace PlayerSeatRequest {
void Request(Slot_SO* slot, Card_Player_SO& player, std::function<void()> closeScreen);
}
