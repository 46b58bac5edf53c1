#pragma once

#include "core/data/GameEnums.h"

#include <functional>
#include <string>
#include <vector>

class Card_Player_SO;
class Map_SO;
class ReferenceManager;
class Slot_SO;

// What the player buys: every few seconds of play, the cheapest thing on sale that is affordable,
// again and again while the cash lasts, through the same requests the game's buttons raise; on a
// court with nobody seated, a seat before anything else.
// - a stat upgrade round of a seated player, as the stat upgrade button makes it: the four stats
//   in order, each where its rhythm allows, for one X1 price;
// - a court part (floor, spectators, hoop);
// - the next slot, which then takes a card: one the player owns and has not seated (the start
//   grant's second card) before one the player is assumed to have found by then;
// - the next court once its other requirements are met; the player then moves to it.
// Cards cannot be found in the game yet (no pack opens), so an assumed card comes in through the
// game's loot path: the first card not owned of the court's tier, common on the first court, rare
// on the second and third, epic on the fourth, legendary on the fifth.
class Shopper {
public:
    enum class Kind { StatRound, CourtPart, Slot, Court };
    struct Purchase {
        Kind kind;
        int court; // the court's position in the court catalogue
    };

    explicit Shopper(ReferenceManager& refs);

    // Seats a card on every unlocked empty slot of the court on screen (the first session leaves
    // the second one empty).
    void SeatEmptySlots();
    // Buys while something is affordable; the purchases made, in order.
    const std::vector<Purchase>& BuyWhatIsAffordable();

private:
    struct Offer {
        double price;
        Purchase what;
        std::function<bool()> buy; // false: the game refused it
        bool first;                // before any cheaper offer
    };

    void Consider(double price, Purchase what, std::function<bool()> buy, bool first = false);
    void ConsiderCourt(Map_SO& court);
    void ConsiderStatRound(Card_Player_SO& card, int court);
    void ConsiderCourtParts(Map_SO& court);
    bool BuyStatRound(Card_Player_SO& card);
    void SeatNewCard(Slot_SO& slot);
    Card_Player_SO* FindAssumedCard(Rarity tier);

    ReferenceManager& refs_;
    std::vector<Offer> offers_;
    std::vector<Purchase> bought_;
};
