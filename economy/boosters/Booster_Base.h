#pragma once

#include "core/data/GameEnums.h"
#include "core/data/ValueCells.h"

#include <memory>

class BoosterTimersController;
class Card_Booster_SO;

// Why a booster starts: a use takes a card and starts the card's cooldown; a restore at start-up
// brings back a booster whose saved active timer still runs, and does neither.
enum class BoosterStart { Use, Restore };

// One running booster: the use of one booster card on its target, from its start to the end of its
// active time. It changes its stat at the start and takes back exactly its own change at the end,
// so several boosters on one target stack.
class Booster_Base : public std::enable_shared_from_this<Booster_Base> {
public:
    Booster_Base(BoosterTimersController& boosterTimerController, BoosterType boosterType)
        : boosterTimerController(boosterTimerController), boosterType(boosterType) {}
    virtual ~Booster_Base() = default;
    Booster_Base(const Booster_Base&) = delete;
    Booster_Base& operator=(const Booster_Base&) = delete;

    Card_Booster_SO* BoosterCardSO() const { return boosterCard; }
    BoosterType GetBoosterType() const { return boosterType; }
    virtual BoosterCategory Category() const = 0;

    // Binds the card and runs its timers; a use also takes one card and saves the card counts and
    // both timer lists with one flush.
    virtual void Activate(Card_Booster_SO& card, BoosterStart start);
    // Raises the end of the booster.
    virtual void Deactivate();
    // Creates or finds the active timer of the booster's category and binds this booster to it.
    virtual void StartTimer() = 0;
    void EndBooster() { Deactivate(); }

protected:
    // One card less, never below 0.
    static void DecreaseBoosterCardCount(Card_Booster_SO& card);
    // The card's amount applied to the cell by the stat's boost kind: added, or multiplied in.
    static void ApplyBoosterAmount(const Card_Booster_SO& card, StatType stat, DoubleVariable& cell);
    static void ApplyBoosterAmount(const Card_Booster_SO& card, StatType stat, FloatVariable& cell);
    // Takes back exactly what ApplyBoosterAmount did.
    static void ReverseApplyBoosterAmount(const Card_Booster_SO& card, StatType stat, DoubleVariable& cell);
    static void ReverseApplyBoosterAmount(const Card_Booster_SO& card, StatType stat, FloatVariable& cell);
    // The cooldown step of the category, after the card was taken.
    virtual void StartCooldownTimer() = 0;

    BoosterTimersController& boosterTimerController;
    Card_Booster_SO* boosterCard = nullptr;

private:
    const BoosterType boosterType;
};
