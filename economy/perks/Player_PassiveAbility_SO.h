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
class Map_SO;
class Slot_SO;
struct StringParameter;

// A player perk. A definition is authoring data in its card's perk list; the controller works on
// run-time copies, which take their values from the definition at their position in the list.
// A perk multiplies one cell of a card's perk value record (passiveAbilityStatValues).
class Player_PassiveAbility_Base_SO {
public:
    // Who a bonus reaches.
    enum class BonusEffectArea : int { Self = 0, Adjacents = 1, SelfAndAdjacents = 2, Court = 3 };

    virtual ~Player_PassiveAbility_Base_SO() = default;

    std::string passiveAbilityDescription;
    std::string localizationKey;
    StatType statType = StatType::MONEY_PER_BASKET;
    float amount = 0;
    bool isActive = false;
    int passiveAbilityIndex = 0;
    Card_Player_SO* player = nullptr;
    std::vector<Slot_SO*> slots;

    virtual std::string LocalizedDescription() const;
    // Keeps the position and owner, then SetToDefault and SetValues.
    virtual void Init(int index, Card_Player_SO* owner);
    virtual void Tick(float deltaTime);
    virtual void SetToDefault();
    virtual void SetValues();
    // Starting a perk that runs adds nothing more; stopping it takes back all it gave.
    virtual void Activate() {}
    virtual void Deactivate() {}
    virtual void PlayerRemovedFromSlot() { Deactivate(); }
    // The owner's court leaves the screen, where its shots have no balls: a kind that lives on
    // shot reports drops what they gave (windows, held bonuses, counts) and waits for shots on screen.
    virtual void CourtLeftScreen() {}
    // A suggested asset name for the authoring tools; empty for most kinds.
    virtual std::string FileName() const { return {}; }

    // A fresh object of the same kind, every field at its default.
    virtual std::unique_ptr<Player_PassiveAbility_Base_SO> CreateFresh() const = 0;
    // The authored members: kind (read by LoadPlayerPassiveAbility), description, localizationKey,
    // statType, amount, and the kind's own members.
    virtual void Load(const engine::DataReader& data);

    // Multiplies the target's stat cell by 1 + amount/100 (the critical chance by amount itself
    // unless isPercentageBonus) and asks for the target's final stat.
    void AddBonusByStatType(Card_Player_SO* target, float bonusAmount, bool isPercentageBonus = false);
    void RemoveBonusByStatType(Card_Player_SO* target, float bonusAmount, bool isPercentageBonus = false);
    // Takes this perk's own bonus off its player, once: the common way a kind deactivates.
    void RemoveOwnBonus(bool isPercentageBonus = false) {
        if (!isActive) return;
        RemoveBonusByStatType(player, amount, isPercentageBonus);
        isActive = false;
    }
    void AddBonusByBonusEffectArea(Card_Player_SO* target, float bonusAmount, BonusEffectArea area);
    void RemoveBonusByBonusEffectArea(Card_Player_SO* target, float bonusAmount, BonusEffectArea area);

    // The slots of the owner's court; its slot; the cards seated next to it.
    std::vector<Slot_SO*>& GetSlotsForMap();
    Slot_SO* GetSlotByPlayer();
    std::vector<Card_Player_SO*> GetAdjcentPlayers();

protected:
    // The definition this copy takes its values from, when it is of the kind K.
    template <typename K>
    const K* DefinitionAs() const {
        return dynamic_cast<const K*>(Definition());
    }
    const Player_PassiveAbility_Base_SO* Definition() const;
    std::string Describe(std::vector<StringParameter> extra) const;
    bool IsOwn(int playerId) const;
    // The kind's event handlers, released together; safe to call when not listening.
    void RemoveListeners() { listeners_.Clear(); }
    // Gives the bonus by area from the owner and notes who got it, so that taking it back reaches
    // the same cards even when the seating has changed since (or the owner has left its seat).
    void GrantByArea(float bonusAmount, BonusEffectArea area);
    // Takes back every bonus of that amount noted by GrantByArea, once per grant.
    void RevokeGrants(float bonusAmount);

    engine::Subscriptions listeners_;

private:
    void ChangeByStatType(Card_Player_SO* target, float bonusAmount, bool isPercentageBonus, bool remove);
    std::vector<Card_Player_SO*> Recipients(Card_Player_SO* target, BonusEffectArea area);

    std::vector<Card_Player_SO*> granted_;
};

// Reads one perk definition; its "kind" names the class ("AirBall", "DirectBonus", ...). Links to
// cards and courts are by id and resolved in the loaded card, booster and court catalogues.
std::unique_ptr<Player_PassiveAbility_Base_SO> LoadPlayerPassiveAbility(const engine::DataReader& data);

// A bonus for the owner after its miss of one kind, taken away by its next basket. AirBall: the ball
// touched neither rim nor board; Brick: it touched one.
class Player_PassiveAbility_MissBonus_SO : public Player_PassiveAbility_Base_SO {
public:
    bool _isBonusAdded = false, _isBasket = false, _isMissedBasket = false;

    std::string LocalizedDescription() const override;
    void SetToDefault() override;
    void Activate() override;
    void Deactivate() override;
    void CourtLeftScreen() override;

    void OnBasket(int playerId);
    void OnMissedBasket(int playerId);
    void OnMissKindReported(int playerId);

protected:
    explicit Player_PassiveAbility_MissBonus_SO(bool rimOrBoard) : rimOrBoard_(rimOrBoard) {}

private:
    void DropBonus();
    bool rimOrBoard_;
};

class Player_PassiveAbility_AirBall_SO : public Player_PassiveAbility_MissBonus_SO {
public:
    Player_PassiveAbility_AirBall_SO() : Player_PassiveAbility_MissBonus_SO(false) {}
    std::unique_ptr<Player_PassiveAbility_Base_SO> CreateFresh() const override;
};

class Player_PassiveAbility_Brick_SO : public Player_PassiveAbility_MissBonus_SO {
public:
    Player_PassiveAbility_Brick_SO() : Player_PassiveAbility_MissBonus_SO(true) {}
    std::unique_ptr<Player_PassiveAbility_Base_SO> CreateFresh() const override;
};

// The shared seating behaviour of the neighbour kinds: every completed seat re-evaluates, and so
// does the removal of another card. The subscriptions outlive Deactivate while the owner sits, and
// go when it leaves its seat.
class Player_PassiveAbility_SeatingBonus_SO : public Player_PassiveAbility_Base_SO {
public:
    void PlayerRemovedFromSlot() override;
    void OnAssignCharacterToSlotCompleted(int slotId, int playerId, bool changeSlotAfterAssign);
    void OnRemovePlayerFromSlot(int slotId, int playerId);

protected:
    void AddListeners();
};

// Bonus while a neighbour of the rarity sits next to the owner.
class Player_PassiveAbility_BonusByAdjacentRarity_SO : public Player_PassiveAbility_SeatingBonus_SO {
public:
    Rarity requiredRarity = Rarity::COMMON;

    std::string LocalizedDescription() const override;
    std::string FileName() const override;
    void SetValues() override;
    void Activate() override;
    void Deactivate() override;
    bool IsRequiredRarityFound();
    std::unique_ptr<Player_PassiveAbility_Base_SO> CreateFresh() const override;
    void Load(const engine::DataReader& data) override;
};

// Bonus while the given card sits next to the owner.
class Player_PassiveAbility_BonusByAdjacent_SO : public Player_PassiveAbility_SeatingBonus_SO {
public:
    Card_Player_SO* requiredPlayer = nullptr;

    std::string LocalizedDescription() const override;
    void SetValues() override;
    void Activate() override;
    void Deactivate() override;
    bool IsPlayerFoundAsAdjacent();
    std::unique_ptr<Player_PassiveAbility_Base_SO> CreateFresh() const override;
    void Load(const engine::DataReader& data) override;
};

// Bonus to the owner's neighbours of the rarity.
class Player_PassiveAbility_BonusRarityByCourt_SO : public Player_PassiveAbility_SeatingBonus_SO {
public:
    Rarity requiredRarity = Rarity::COMMON;
    std::vector<Card_Player_SO*> adjacentPlayersByRequiredRarity;

    std::string LocalizedDescription() const override;
    void Init(int index, Card_Player_SO* owner) override;
    void SetValues() override;
    void Activate() override;
    void Deactivate() override;
    void GetAdjacentPlayersByRequiredRarity();
    std::unique_ptr<Player_PassiveAbility_Base_SO> CreateFresh() const override;
    void Load(const engine::DataReader& data) override;
};

// A timed bonus after the owner's next shot: amount after a basket, negativeBonusAmount after a miss.
class Player_PassiveAbility_BonusByBasketOrMissed_SO : public Player_PassiveAbility_Base_SO {
public:
    float negativeBonusAmount = 0;
    float activeTime = 0;
    BonusEffectArea bonusEffectArea = BonusEffectArea::Self;
    bool isTimerActive = false, isNegativeBonusAdded = false;
    float timer = 0;

    std::string LocalizedDescription() const override;
    void Tick(float deltaTime) override;
    void SetToDefault() override;
    void SetValues() override;
    void Activate() override;
    void Deactivate() override;
    void CourtLeftScreen() override { CloseWindow(); }
    void OnBasket(int playerId);
    void OnMissedBasket(int playerId);
    std::unique_ptr<Player_PassiveAbility_Base_SO> CreateFresh() const override;
    void Load(const engine::DataReader& data) override;

private:
    void OpenWindow(float bonusAmount);
    void CloseWindow();
};

// Bonus while a booster of the required booster's type runs.
class Player_PassiveAbility_BonusByBooster_SO : public Player_PassiveAbility_Base_SO {
public:
    Card_Booster_SO* requiredBooster = nullptr;

    std::string LocalizedDescription() const override;
    void SetToDefault() override;
    void SetValues() override;
    void Activate() override;
    void Deactivate() override;
    void OnBoosterStarted(Card_Booster_SO* booster);
    void OnBoosterEnded(Card_Booster_SO* booster);
    std::unique_ptr<Player_PassiveAbility_Base_SO> CreateFresh() const override;
    void Load(const engine::DataReader& data) override;

private:
    int runningMatches_ = 0; // boosters of the required type started and not yet ended
};

// Bonus while the owner is seated on the given court.
class Player_PassiveAbility_BonusByMap_SO : public Player_PassiveAbility_Base_SO {
public:
    Map_SO* map = nullptr;

    std::string LocalizedDescription() const override;
    std::string FileName() const override;
    void SetValues() override;
    void Activate() override;
    void Deactivate() override;
    bool CheckPlayerIsInRequiredMap();
    std::unique_ptr<Player_PassiveAbility_Base_SO> CreateFresh() const override;
    void Load(const engine::DataReader& data) override;
};

// The slot test of the slot kinds: the owner's slot has slotIndex and belongs to one of selectedCourts.
struct PerkSlotRequirement {
    int slotIndex = 0;
    std::vector<Map_SO*> selectedCourts;

    bool IsRequiredSlot(const Slot_SO* slot) const;
    bool IsRequiredCourt(const Slot_SO* slot) const;
};

// Bonus while seated in the given slot of the selected courts.
class Player_PassiveAbility_BonusBySlot_SO : public Player_PassiveAbility_Base_SO {
public:
    int slotIndex = 0;
    std::vector<Map_SO*> selectedCourts;

    std::string LocalizedDescription() const override;
    void SetValues() override;
    void Activate() override;
    void Deactivate() override;
    std::unique_ptr<Player_PassiveAbility_Base_SO> CreateFresh() const override;
    void Load(const engine::DataReader& data) override;
};

// Bonus on the first basket while seated in the given slot of the selected courts, until the owner
// leaves that seat.
class Player_PassiveAbility_BonusInSlotByBasket_SO : public Player_PassiveAbility_Base_SO {
public:
    int slotIndex = 0;
    BonusEffectArea bonusEffectArea = BonusEffectArea::Self;
    std::vector<Map_SO*> selectedCourts;
    bool isBonusAdded = false;

    std::string LocalizedDescription() const override;
    void SetToDefault() override;
    void SetValues() override;
    void Activate() override;
    void Deactivate() override;
    void CourtLeftScreen() override { DropBonus(); }
    void OnBasket(int playerId);
    std::unique_ptr<Player_PassiveAbility_Base_SO> CreateFresh() const override;
    void Load(const engine::DataReader& data) override;

private:
    void DropBonus();
};

// A permanent bonus; only this kind can treat a critical-chance amount as a percentage.
class Player_PassiveAbility_DirectBonus_SO : public Player_PassiveAbility_Base_SO {
public:
    bool isPercentageBonus = false;

    std::string LocalizedDescription() const override;
    std::string FileName() const override;
    void SetValues() override;
    void Activate() override;
    void Deactivate() override;
    std::unique_ptr<Player_PassiveAbility_Base_SO> CreateFresh() const override;
    void Load(const engine::DataReader& data) override;
};

// A timed bonus after requiredBasketCount baskets in a row.
class Player_PassiveAbility_TimedBonusBasketInARow_SO : public Player_PassiveAbility_Base_SO {
public:
    int requiredBasketCount = 0;
    float activeTime = 0;
    BonusEffectArea bonusEffectArea = BonusEffectArea::Self;
    bool isTimerActive = false;
    int basketCount = 0;
    float timer = 0;

    std::string LocalizedDescription() const override;
    void Tick(float deltaTime) override;
    void SetToDefault() override;
    void SetValues() override;
    void Activate() override;
    void Deactivate() override;
    void CourtLeftScreen() override;
    void OnBasket(int playerId);
    void OnMissedBasket(int playerId);
    std::unique_ptr<Player_PassiveAbility_Base_SO> CreateFresh() const override;
    void Load(const engine::DataReader& data) override;

private:
    void CloseWindow();
};

// A timed bonus after a basket.
class Player_PassiveAbility_TimedBonusByBasket_SO : public Player_PassiveAbility_Base_SO {
public:
    float activeTime = 0;
    BonusEffectArea bonusEffectArea = BonusEffectArea::Self;
    bool isTimerActive = false;
    float timer = 0;

    std::string LocalizedDescription() const override;
    void Tick(float deltaTime) override;
    void SetToDefault() override;
    void SetValues() override;
    void Activate() override;
    void Deactivate() override;
    void CourtLeftScreen() override { CloseWindow(); }
    void OnBasket(int playerId);
    std::unique_ptr<Player_PassiveAbility_Base_SO> CreateFresh() const override;
    void Load(const engine::DataReader& data) override;

private:
    void CloseWindow();
};

// A stacking timed bonus after misses, to the owner and its neighbours; each miss lengthens the
// window by one activeTime.
class Player_PassiveAbility_TimedBonusByMissedBasket_SO : public Player_PassiveAbility_Base_SO {
public:
    int maxStack = 0;
    float activeTime = 0;
    bool isTimerActive = false;
    int stack = 0;
    float timer = 0;

    std::string LocalizedDescription() const override;
    void Tick(float deltaTime) override;
    void SetToDefault() override;
    void SetValues() override;
    void Activate() override;
    void Deactivate() override;
    void CourtLeftScreen() override { CloseWindow(); }
    void OnMissedBasket(int playerId);
    std::unique_ptr<Player_PassiveAbility_Base_SO> CreateFresh() const override;
    void Load(const engine::DataReader& data) override;

private:
    void CloseWindow();
};
