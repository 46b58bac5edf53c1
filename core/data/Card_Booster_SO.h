#pragma once

#include "core/data/Card_Base_SO.h"

#include <memory>
#include <string>

class BoosterTimer;

// A booster card: which booster it starts, by how much, for how long, and its cooldown.
class Card_Booster_SO : public Card_Base_SO {
public:
    BoosterType boosterType = BoosterType::NA;
    FloatVariable boostAmount;   // a factor for multiplying stats, an addition for adding ones
    FloatVariable activeTime;    // seconds the booster runs
    FloatVariable cooldownTime;  // seconds of cooldown after use
    std::string descriptionLocalizationKey;
    std::string descriptionWithTimeInfoLocalizationKey;

    CardType type() const override { return CardType::ConsumableCard; }
    using Card_Base_SO::type;

    const std::string& BoosterName() const { return card_Name; }
    BoosterType GetBoosterType() const { return boosterType; }
    const FloatVariable& BoostAmount() const { return boostAmount; }
    const FloatVariable& ActiveTime() const { return activeTime; }
    const FloatVariable& CooldownTime() const { return cooldownTime; }

    std::string LocalizedType() const;
    // The description with "BoostAmount" (percent) and "STAT" (the translated stat name).
    std::string LocalizedDescription() const;
    // The same with the time-info text, plus "seconds" (the active time).
    std::string LocalizedDescriptionWithTimeInfo() const;

    // Which booster list serves a booster type: court boosters, the energy drink on a player,
    // the income booster for the whole game.
    static BoosterCategory CategoryOf(BoosterType type);

    // The first timer of this card in the global active or cooldown list, or none.
    std::shared_ptr<BoosterTimer> GetActiveBoosterTimer() const;
    std::shared_ptr<BoosterTimer> GetCooldownBoosterTimer() const;
    // A cooldown timer of this card runs: the booster screens keep its use closed.
    bool IsOnCooldown() const { return GetCooldownBoosterTimer() != nullptr; }

    // With at least one card, asks the booster manager to start the booster for its category.
    void UseBooster();

    // Base members plus boosterType, boostAmount, activeTime, cooldownTime and the two
    // description keys.
    void Load(const engine::DataReader& data);
};
