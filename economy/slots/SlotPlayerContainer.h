#pragma once

#include <functional>

class Card_Player_SO;
class Slot_SO;

// What a seating confirmation popup needs: the card to move, the slot it is asked for and what to
// run once the player confirmed.
struct SlotPlayerContainer {
    Card_Player_SO* player = nullptr;
    Slot_SO* slot = nullptr;
    std::function<void()> callback;
};
