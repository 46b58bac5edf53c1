#pragma once

#include "core/bootstrap/ICounter.h"
#include "core/save/BoosterTimerData.h"

#include <memory>

class Booster_Base;

// The time of one running booster (active timer) or of one used booster card (cooldown timer).
// Expiry is decided by CheckIsTimeExpired, not by the saved flag.
class BoosterTimer : public ICounter {
public:
    bool IsTimeExpired = false; // set by Tick when the lifetime is reached
    int BoosterId = 0;          // the booster card's id
    float Lifetime = 0;         // seconds: the card's active or cooldown time at creation
    float ElapsedTime = 0;      // seconds counted so far, offline and background time included
    // The running booster that this active timer ends; not saved, so empty on a timer read from the
    // save until its booster is started again. The booster manager owns the booster.
    std::weak_ptr<Booster_Base> BoosterInstance;

    virtual BoosterTimerType TimerType() const = 0;
    // The court id of a court timer, the player id of a player timer, 0 for a global one.
    virtual int TargetId() const { return 0; }

    // Negative once overrun.
    float RemainingTime() const { return Lifetime - ElapsedTime; }
    bool CheckIsTimeExpired() const { return Lifetime <= ElapsedTime; }

    // Booster countdowns are shown in seconds; this form throws std::logic_error.
    engine::TimeSpan RemainingTimeByTimeSpan() const override;
    float RemainingTimeByFloat() const override { return RemainingTime(); }

    // Nothing once expired; otherwise counts deltaTime and marks the timer expired at its lifetime.
    void Tick(float deltaTime);
    // Counts time spent away; the expired flag is left to Tick.
    void AddOfflineTime(double seconds) { ElapsedTime += static_cast<float>(seconds); }

    virtual void SetSavedValues(const BoosterTimerProperties& properties);
    BoosterTimerProperties SavedValues() const;
    // A timer of the saved kind with the saved values.
    static std::shared_ptr<BoosterTimer> FromSaved(const BoosterTimerProperties& properties);

protected:
    BoosterTimer() = default;
    BoosterTimer(int boosterId, float lifetime) : BoosterId(boosterId), Lifetime(lifetime) {}
};

class GlobalBoosterTimer final : public BoosterTimer {
public:
    GlobalBoosterTimer() = default;
    GlobalBoosterTimer(int boosterId, float lifetime) : BoosterTimer(boosterId, lifetime) {}
    BoosterTimerType TimerType() const override { return BoosterTimerType::GlobalBoosterTimer; }
};

class MapBoosterTimer final : public BoosterTimer {
public:
    int MapId = 0;

    MapBoosterTimer() = default;
    MapBoosterTimer(int mapId, int boosterId, float lifetime) : BoosterTimer(boosterId, lifetime), MapId(mapId) {}
    BoosterTimerType TimerType() const override { return BoosterTimerType::MapBoosterTimer; }
    int TargetId() const override { return MapId; }
    void SetSavedValues(const BoosterTimerProperties& properties) override;
};

class PlayerBoosterTimer final : public BoosterTimer {
public:
    int PlayerId = 0;

    PlayerBoosterTimer() = default;
    PlayerBoosterTimer(int playerId, int boosterId, float lifetime) : BoosterTimer(boosterId, lifetime), PlayerId(playerId) {}
    BoosterTimerType TimerType() const override { return BoosterTimerType::PlayerBoosterTimer; }
    int TargetId() const override { return PlayerId; }
    void SetSavedValues(const BoosterTimerProperties& properties) override;
};
