#pragma once

#include "economy/boosters/Booster_Base.h"

class Card_Player_SO;
class GlobalVariablesHolder_SO;
class Map_SO;

// A court booster: changes one of the court's booster stats, which the boosted stats of the
// players seated there read.
class Booster_Map_Base : public Booster_Base {
public:
    using Booster_Base::Booster_Base;
    BoosterCategory Category() const override { return BoosterCategory::Map; }
    Map_SO* GetMap() const { return map; }

    // The kinds change their stat first, then come here: the court is stored, the card activated
    // and the court and booster start events raised.
    virtual void StartBooster(Card_Booster_SO& card, Map_SO& court, BoosterStart start);
    // The court booster end, then the booster end.
    void Deactivate() override;
    void StartTimer() override;

protected:
    void StartCooldownTimer() override;
    // The court's booster stat cell that a stat's booster changes.
    static void ApplyToCourt(const Card_Booster_SO& card, Map_SO& court, StatType stat);
    static void ReverseOnCourt(const Card_Booster_SO& card, Map_SO& court, StatType stat);

    Map_SO* map = nullptr;
};

// A booster of the whole game, on the global state.
class Booster_Global_Base : public Booster_Base {
public:
    using Booster_Base::Booster_Base;
    BoosterCategory Category() const override { return BoosterCategory::Global; }

    virtual void StartBooster(Card_Booster_SO& card, GlobalVariablesHolder_SO& globals, BoosterStart start);
    // The kinds take their change back first; then the global booster end and the booster end.
    virtual void EndBooster(GlobalVariablesHolder_SO& globals);
    void StartTimer() override;

protected:
    void StartCooldownTimer() override;

    GlobalVariablesHolder_SO* globalVariables = nullptr;
};

// A booster on one player card.
class Booster_Player_Base : public Booster_Base {
public:
    using Booster_Base::Booster_Base;
    BoosterCategory Category() const override { return BoosterCategory::Player; }
    Card_Player_SO* GetPlayer() const { return player; }

    virtual void StartBooster(Card_Booster_SO& card, Card_Player_SO& target, BoosterStart start);
    // The kinds take their change back first; then the player booster end and the booster end.
    virtual void EndBooster(Card_Player_SO& target);
    void StartTimer() override;

protected:
    void StartCooldownTimer() override;

    Card_Player_SO* player = nullptr;
};
