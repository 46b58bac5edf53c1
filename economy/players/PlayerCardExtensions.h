#pragma once

class Card_Player_SO;
class Map_SO;

// Where a player card sits.
namespace PlayerCardExtensions {
// The court of the card's slot; none when it sits in no slot.
Map_SO* GetMap(const Card_Player_SO& card);
// The card sits on the court on screen.
bool IsOnActiveMap(const Card_Player_SO& card);
} // namespace PlayerCardExtensions
