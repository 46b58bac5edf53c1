#pragma once

#include "store/packs/RarityDictionary.h"

class Pack_SO_Base;
class RandomPackContents;

// The chance, in percent of all drawn cards, of each kind and rarity a random pack's draw really
// gives: the type roll's share of each kind (a shortfall below 100 goes to players, as the roll
// answers a player then), the rarity roll on [1, total], and a rarity without cards falling to the
// next one. The drop-rate panel shows these. The guaranteed player of a new team and the
// guaranteed-in-X card are extra to the draw and not counted.
struct PackOdds {
    RarityFloatDictionary player;     // the rarities the pack's player lists give
    RarityFloatDictionary consumable; // likewise for booster cards
    float cash = 0;
    float gold = 0;
    float featured = 0;
};

class LootOdds {
public:
    // The odds of a random, featured, guaranteed-in-X, level-up random or level-up featured pack;
    // all zero for the other kinds.
    static PackOdds ForPack(const Pack_SO_Base& pack);
    // For every rarity the draw can land on, its chance (0 to 1) among one kind's cards.
    static RarityFloatDictionary RarityOdds(const RandomPackContents& pack, bool isPlayer);
    // The chance (0 to 1) of each rate's rarity in the rarity roll, in the rates' order.
    static RarityFloatDictionary RollOdds(const RarityFloatDictionary& rates);
};
