#pragma once

#include "core/data/GameEnums.h"
#include "economy/requirements/MissionCatalogue.h"
#include "economy/requirements/RequirementBase_SO.h"

class Card_Player_SO;
class Fame_SO;
class Quest;
class Slot_SO;

// The requirement kinds. The "previous court" is the court of index mapIndex - 1, the "earlier
// courts" those of indices mapIndex - 1 down to 0. Counts match the rarity exactly.

// Every slot of the previous court unlocked.
class RequirementAllSlotsUnlockedForPreviousCourt : public RequirementBase_SO {
public:
    static constexpr int SlotCount = 5;
    int UnlockedSlotCount() const;
    void InitInternal() override;
    void AddListener() override;
    void SetLocalizedString() override;
    void SetSliderValue(engine::Slider& slider) override;
    void RequirementMet() override;

private:
    void OnSlotUnlocked(Slot_SO* slot);
};

// Total cash at least the court's unlock price; the one kind that can be lost again.
class RequirementCash : public RequirementBase_SO {
public:
    double requiredCash = 0; // mapUnlockPrices[mapIndex], set at start
    void InitInternal() override;
    void AddListener() override;
    void SetLocalizedString() override;
    void SetSliderValue(engine::Slider& slider) override;

private:
    void Check();
    void OnCashChanged(double value);
};

// This court at a level.
class RequirementCourtLevel : public RequirementBase_SO {
public:
    int requiredMapLevel = 1;
    void InitInternal() override;
    void AddListener() override;
    void SetLocalizedString() override;
    void SetSliderValue(engine::Slider& slider) override;
    void RequirementMet() override;
    void Load(const engine::DataReader& data) override;

private:
    void OnCourtLevelUp(Map_SO* court, int courtLevel);
};

// Every earlier court at a level.
class RequirementCourtLevelForAllPreviousCourts : public RequirementBase_SO {
public:
    int courtLevel = 1;
    int CourtsAtLevel() const;
    void InitInternal() override;
    void AddListener() override;
    void SetLocalizedString() override;
    void SetSliderValue(engine::Slider& slider) override;
    void Load(const engine::DataReader& data) override;

private:
    void OnCourtLevelUp(Map_SO* court, int level);
};

// A number of earlier courts at a level.
class RequirementCourtLevelForXPreviousCourts : public RequirementBase_SO {
public:
    int courtLevel = 1;
    int minimumCourt = 1;
    int CourtsAtLevel() const;
    void InitInternal() override;
    void AddListener() override;
    void SetLocalizedString() override;
    void SetSliderValue(engine::Slider& slider) override;
    void Load(const engine::DataReader& data) override;

private:
    void OnCourtLevelUp(Map_SO* court, int level);
};

// The user level (not the fame milestone) at the court's unlock level.
class RequirementLevel : public RequirementBase_SO {
public:
    int requiredLevel = 1; // mapUnlockLevels[mapIndex], set at start
    void InitInternal() override;
    void AddListener() override;
    void SetLocalizedString() override;
    void SetSliderValue(engine::Slider& slider) override;
    void RequirementMet() override;

private:
    void OnLevelIncreased(Fame_SO* fame);
};

// A number of mission steps passed and claimed, over every mission of the quest catalogue
// (MissionCatalogue). It keeps listening once met.
class RequirementMission : public RequirementBase_SO {
public:
    int requiredMissionCount = 1;
    // Per mission the steps passed less the rewards still to claim.
    int ClaimedMissionCount() const;
    void InitInternal() override;
    void AddListener() override;
    void SetLocalizedString() override;
    void SetSliderValue(engine::Slider& slider) override;
    // Counts again: the screen calls it when it shows the requirement.
    void CheckRequirement() override;
    void Load(const engine::DataReader& data) override;

private:
    void OnQuestFinished(Quest* quest);
};

// Players of a rarity seated on the previous court.
class RequirementPlayerRarity : public RequirementBase_SO {
public:
    int playerAmount = 1;
    Rarity rarity = Rarity::COMMON;
    int SeatedCount() const;
    void InitInternal() override;
    void AddListener() override;
    void SetLocalizedString() override;
    void SetSliderValue(engine::Slider& slider) override;
    void Load(const engine::DataReader& data) override;

private:
    void OnCharacterAssignedToSlot(int slotId, int playerId);
};

// Players of a rarity seated on the earlier courts together.
class RequirementPlayerRarityForAllPreviousCourts : public RequirementBase_SO {
public:
    int playerAmount = 1;
    Rarity rarity = Rarity::COMMON;
    int SeatedCount() const;
    void InitInternal() override;
    void AddListener() override;
    void SetLocalizedString() override;
    void SetSliderValue(engine::Slider& slider) override;
    void Load(const engine::DataReader& data) override;

private:
    void OnCharacterAssignedToSlot(int slotId, int playerId);
};

// Player cards of the catalogue of a rarity with at least a number of stars.
class RequirementPlayersStarLevel : public RequirementBase_SO {
public:
    int requiredPlayerCount = 1;
    int requiredStarAmount = 1;
    Rarity rarity = Rarity::COMMON;
    int CardCount() const;
    void InitInternal() override;
    void AddListener() override;
    void SetLocalizedString() override;
    void SetSliderValue(engine::Slider& slider) override;
    void RequirementMet() override;
    void Load(const engine::DataReader& data) override;

private:
    void OnCardChanged(Card_Player_SO* card);
};

// A number of unlocked slots on the previous court.
class RequirementSlotsUnlocked : public RequirementBase_SO {
public:
    int slotUnlockCountRequired = 5;
    int UnlockedSlotCount() const;
    void InitInternal() override;
    void AddListener() override;
    void SetLocalizedString() override;
    void SetSliderValue(engine::Slider& slider) override;
    void RequirementMet() override;
    void Load(const engine::DataReader& data) override;

private:
    void OnSlotUnlocked(Slot_SO* slot);
};
