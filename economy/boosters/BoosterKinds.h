#pragma once

#include "economy/boosters/BoosterCategoryBases.h"

// The court kinds: each changes one of the court's booster stats by its stat's boost kind.
class Booster_AdsInCourt final : public Booster_Map_Base {
public:
    explicit Booster_AdsInCourt(BoosterTimersController& timers) : Booster_Map_Base(timers, BoosterType::AdsInCourt) {}
    void StartBooster(Card_Booster_SO& card, Map_SO& court, BoosterStart start) override;
    void Deactivate() override;
};

class Booster_DJ final : public Booster_Map_Base {
public:
    explicit Booster_DJ(BoosterTimersController& timers) : Booster_Map_Base(timers, BoosterType::DJ) {}
    void StartBooster(Card_Booster_SO& card, Map_SO& court, BoosterStart start) override;
    void Deactivate() override;
};

class Booster_Trainer final : public Booster_Map_Base {
public:
    explicit Booster_Trainer(BoosterTimersController& timers) : Booster_Map_Base(timers, BoosterType::Trainer) {}
    void StartBooster(Card_Booster_SO& card, Map_SO& court, BoosterStart start) override;
    void Deactivate() override;
};

class Booster_Mascot final : public Booster_Map_Base {
public:
    explicit Booster_Mascot(BoosterTimersController& timers) : Booster_Map_Base(timers, BoosterType::Mascot) {}
    void StartBooster(Card_Booster_SO& card, Map_SO& court, BoosterStart start) override;
    void Deactivate() override;
};

// Money per shot, like the ads in court.
class Booster_Cheerleader final : public Booster_Map_Base {
public:
    explicit Booster_Cheerleader(BoosterTimersController& timers) : Booster_Map_Base(timers, BoosterType::Cheerleader) {}
    void StartBooster(Card_Booster_SO& card, Map_SO& court, BoosterStart start) override;
    void Deactivate() override;
};

// Withdrawn from the game: a use still takes a card and runs the timers and court events, with no
// stat change.
class Booster_Marketing final : public Booster_Map_Base {
public:
    explicit Booster_Marketing(BoosterTimersController& timers) : Booster_Map_Base(timers, BoosterType::Marketing) {}
    void StartBooster(Card_Booster_SO& card, Map_SO& court, BoosterStart start) override;
};

// Fills the player's stamina and holds it full until the booster ends.
class Booster_EnergyDrink final : public Booster_Player_Base {
public:
    explicit Booster_EnergyDrink(BoosterTimersController& timers) : Booster_Player_Base(timers, BoosterType::EnergyDrink) {}
    void StartBooster(Card_Booster_SO& card, Card_Player_SO& target, BoosterStart start) override;
    void EndBooster(Card_Player_SO& target) override;
};

// Multiplies the money of every basket, whatever the money stat's boost kind is.
class Booster_Income final : public Booster_Global_Base {
public:
    explicit Booster_Income(BoosterTimersController& timers) : Booster_Global_Base(timers, BoosterType::Income) {}
    void StartBooster(Card_Booster_SO& card, GlobalVariablesHolder_SO& globals, BoosterStart start) override;
    void EndBooster(GlobalVariablesHolder_SO& globals) override;
};
