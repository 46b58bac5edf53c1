#pragma once

#include "core/data/GameEnums.h"
#include "engine/core/Subscriptions.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class DataReader;
}
class Card_Booster_SO;
class Card_Player_SO;
class Fame_SO;
class Map_SO;
class Slot_SO;
struct StringParameter;

// A court perk. While its condition holds it multiplies one cell of the court's perk value record
// (Map_SO.passiveAbilityStatValues) and asks for the final stats of the court's seated cards. Its id
// is unique among court perks; saved courts keep their perks by id.
class Map_PassiveAbilityBase_SO {
public:
    virtual ~Map_PassiveAbilityBase_SO() = default;

    int id = 0;
    std::string passiveAbilityName;
    std::string passiveAbilityDescription;
    std::string localizationKey;
    StatType statType = StatType::MONEY_PER_BASKET;
    float amount = 0; // percent, except a plain factor for the critical chance
    bool isActive = false;
    int passiveAbilityIndex = 0;
    Map_SO* mapSO = nullptr;

    int Id() const { return id; }
    void SetId(int value) { id = value; }
    const std::string& PassiveAbilityName() const { return passiveAbilityName; }
    bool IsActive() const { return isActive; }

    virtual std::string LocalizedDescription() const;
    // Keeps the position and court, copies the definition's values and subscribes the kind's handlers.
    // The court's record is not reset here: the controller resets it once, so that starting one perk
    // does not wipe the bonus of another.
    virtual void Init(int index, Map_SO* court);
    virtual void SetState() = 0;
    virtual void SetStateAsDeactive();
    // Adds the bonus to the court and sets active; Deactivate removes it and clears active.
    virtual void Activate();
    virtual void Deactivate();
    virtual void SetValues();

    virtual std::unique_ptr<Map_PassiveAbilityBase_SO> CreateFresh() const = 0;
    // id, passiveAbilityName, passiveAbilityDescription, localizationKey, statType, amount and the
    // kind's own members (the kind is read by LoadMapPassiveAbility).
    virtual void Load(const engine::DataReader& data);

    std::vector<Card_Player_SO*> GetPlayers() const;
    const std::vector<Slot_SO*>& GetSlots() const;
    Slot_SO* GetSlotByPlayerId(int playerId) const;
    void AddBonusByStatType(Map_SO* court, float bonusAmount);
    void RemoveBonusByStatType(Map_SO* court, float bonusAmount);

protected:
    template <typename K>
    const K* DefinitionAs() const {
        return dynamic_cast<const K*>(Definition());
    }
    const Map_PassiveAbilityBase_SO* Definition() const;
    std::string Describe(std::vector<StringParameter> extra) const;
    virtual void AddListeners() {}
    // Releases what AddListeners added; safe to call when not listening.
    void RemoveListeners() { listeners_.Clear(); }

    engine::Subscriptions listeners_;

private:
    void CalculatePlayersFinalStats() const;
};

// Reads one court perk; its "kind" names the class ("DirectBonus", "BonusByFame", ...).
std::unique_ptr<Map_PassiveAbilityBase_SO> LoadMapPassiveAbility(const engine::DataReader& data);

// The condition kinds: SetState re-evaluates and starts, restarts or ends the bonus.
class Map_PassiveAbility_Conditional_SO : public Map_PassiveAbilityBase_SO {
public:
    void SetState() override;

protected:
    virtual bool IsConditionMet() = 0;
};

// Bonus while the user's level is at least requiredFameLevel (the user level, not the fame milestone).
class Map_PassiveAbility_BonusByFame_SO : public Map_PassiveAbility_Conditional_SO {
public:
    int requiredFameLevel = 0;

    std::string LocalizedDescription() const override;
    void SetValues() override;
    bool CheckIsRequiredLevelFound() const;
    void OnLevelIncreased(Fame_SO* fame);
    std::unique_ptr<Map_PassiveAbilityBase_SO> CreateFresh() const override;
    void Load(const engine::DataReader& data) override;

protected:
    bool IsConditionMet() override { return CheckIsRequiredLevelFound(); }
    void AddListeners() override;
};

// Bonus while the required card is seated on the court.
class Map_PassiveAbility_BonusByPlayer_SO : public Map_PassiveAbility_Conditional_SO {
public:
    Card_Player_SO* requiredPlayer = nullptr;

    std::string LocalizedDescription() const override;
    void SetValues() override;
    bool CheckIsRequiredPlayerFound() const;
    void OnAssignCharacterToSlotCompleted(int slotId, int playerId, bool changeSlotAfterAssign);
    void OnRemovePlayerFromSlot(int slotId, int playerId);
    std::unique_ptr<Map_PassiveAbilityBase_SO> CreateFresh() const override;
    void Load(const engine::DataReader& data) override;

protected:
    bool IsConditionMet() override { return CheckIsRequiredPlayerFound(); }
    void AddListeners() override;
};

// Bonus while at least requiredRarityCount cards of requiredRarity are seated on the court.
class Map_PassiveAbility_BonusByRarityCount_SO : public Map_PassiveAbility_Conditional_SO {
public:
    int requiredRarityCount = 0;
    Rarity requiredRarity = Rarity::COMMON;
    int foundedPlayerCount = 0;

    std::string LocalizedDescription() const override;
    void SetValues() override;
    bool CheckIsRequiredPlayerFound();
    void OnAssignCharacterToSlotCompleted(int slotId, int playerId, bool changeSlotAfterAssign);
    void OnRemovePlayerFromSlot(int slotId, int playerId);
    std::unique_ptr<Map_PassiveAbilityBase_SO> CreateFresh() const override;
    void Load(const engine::DataReader& data) override;

protected:
    bool IsConditionMet() override { return CheckIsRequiredPlayerFound(); }
    void AddListeners() override;
};

// The booster kinds: the bonus holds from a matching booster's start until any booster ends.
class Map_PassiveAbility_BoosterBonus_SO : public Map_PassiveAbilityBase_SO {
public:
    void SetState() override {}
    void SetState(Card_Booster_SO* booster, bool isDisabled);
    void OnBoosterStarted(Card_Booster_SO* booster);
    void OnBoosterEnded(Card_Booster_SO* booster);

protected:
    virtual bool Matches(const Card_Booster_SO& booster) const = 0;
    void AddListeners() override;
};

class Map_PassiveAbility_BonusByBoosterType_SO : public Map_PassiveAbility_BoosterBonus_SO {
public:
    BoosterType requiredBoosterType = BoosterType::NA;

    std::string LocalizedDescription() const override;
    void SetValues() override;
    std::unique_ptr<Map_PassiveAbilityBase_SO> CreateFresh() const override;
    void Load(const engine::DataReader& data) override;

protected:
    bool Matches(const Card_Booster_SO& booster) const override;
};

class Map_PassiveAbility_BonusByBooster_SO : public Map_PassiveAbility_BoosterBonus_SO {
public:
    Card_Booster_SO* requiredBooster = nullptr;

    std::string LocalizedDescription() const override;
    void SetValues() override;
    std::unique_ptr<Map_PassiveAbilityBase_SO> CreateFresh() const override;
    void Load(const engine::DataReader& data) override;

protected:
    bool Matches(const Card_Booster_SO& booster) const override;
};

// A permanent bonus.
class Map_PassiveAbility_DirectBonus_SO : public Map_PassiveAbilityBase_SO {
public:
    std::string LocalizedDescription() const override;
    void SetState() override;
    std::unique_ptr<Map_PassiveAbilityBase_SO> CreateFresh() const override;
};
