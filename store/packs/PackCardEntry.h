#pragma once

class Card_Player_SO;

// A player card and how many copies of it a pack built at run time holds.
struct Card {
    Card_Player_SO* card = nullptr;
    int amount = 0;
};
