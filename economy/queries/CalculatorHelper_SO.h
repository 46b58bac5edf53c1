#pragma once

#include "core/data/EconomyQueries.h"
#include "core/data/GameEnums.h"
#include "core/text/AbbreviatedNumber.h"
#include "engine/core/Math.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class DataReader;
}
class BoosterTimer;
class Card_Booster_SO;
class Card_Player_SO;
class Map_SO;
class Map_PassiveAbilityBase_SO;
class Player_PassiveAbility_Base_SO;
class ReferenceManager;
class Slot_SO;

// The economy query service the screens, offers, notifications and managers ask: income and XP
// per second, rewards worth minutes of income, the time to the next user level, stat display
// values, cards per star, booster timers and counts, courts, slots and players. It answers from
// the live definitions and changes nothing, except the active player's stamina for the tutorials.
class CalculatorHelper_SO : public EconomyQueries {
public:
    static constexpr const char* ResourceName = "Helpers/Calculator Helper";
    static CalculatorHelper_SO& Instance();

    // The least cash of a minutes-of-income reward.
    double minimumCashFor1minute = 1000;
    // {"minimumCashFor1minute": number} (optional).
    void Load(const engine::DataReader& data);
    // The registry the active-player answers come from; set once the game's managers exist.
    void SetReferenceManager(ReferenceManager* referenceManager) { _referenceManager = referenceManager; }

    using TimerList = std::vector<std::shared_ptr<BoosterTimer>>;

    // The store's premium packs against the gold (answered by the store).
    void CheckPremiumPackNotificationForStoreButton() const;
    std::array<int, 4> GetAvailablePremiumPackAmounts() const;

    // Income and XP.
    double FinalIncomePerSecond() const;
    double BaseIncomePerSecond() const;
    double BoostedIncomePerSecond() const;
    double GetCourtBoostedIncomePerSecond(int mapId) const override;
    double GetCourtBoostedIncomePerMinute(int mapId) const { return GetCourtBoostedIncomePerSecond(mapId) * 60; }
    double GetPlayerIncomePerSecond(const Card_Player_SO& card) const;
    double GetPlayerIncomePerMinute(const Card_Player_SO& card) const;
    float GetPlayerShotPerSecond(const Card_Player_SO& card) const;
    float GetCurrentPlayerShotPerSecond(const Card_Player_SO& card) const;
    // Over every seated card of every court, from final stats.
    double GetXpPerSecond() const;
    // The court with the strictly highest boosted income (the first of equals); -1 when none earns.
    int GetMostProfitableMapId() const;
    double GetAllIncomeForMinutesNOTMultipliedByLevel(int minutes) const;
    // max(minimumCashFor1minute, final income per second x 60 x minutes x the fame milestone).
    double GetFinalIncomeMultipliedByFameLevel(int minutes) const override { return GetAllIncomeForMinutesMultipliedByLevel(static_cast<float>(minutes)); }
    double GetAllIncomeForMinutesMultipliedByLevel(float minutes) const override;
    // Seconds to the next user level with the app closed (a fifth of the XP rate), the remaining
    // double-XP window counted at the campaign ratio.
    double GetLevelUpSecondsIncludedDoubleXp() const;

    // Stat display. A stat outside the four throws std::out_of_range naming "statType".
    void GetFinalStatAmountAndIsBoosted(const Card_Player_SO& card, StatType stat, double& value, bool& isBoosted) const;
    double GetBonusStatAmount(const Card_Player_SO& card, StatType stat) const;
    int GetBonusStatAmountAsPercentage(const Card_Player_SO& card, StatType stat) const;

    // Cards per star (cardsNeededForNextStar is cumulative per star row).
    int GetTotalCardCountFromRelativeCardCount(Rarity rarity, int star, int relative) const;
    int GetRelativeCardCountFromTotalCardCount(Rarity rarity, int star, int total) const;
    int GetRelativeRequiredCardCountAtStar(Rarity rarity, int star) const;

    // Boosters.
    TimerList GetGlobalBoosterTimers() const;
    TimerList GetMapBoosterTimers() const;
    TimerList GetPlayerBoosterTimers() const;
    TimerList GetGlobalBoosterCooldownTimers() const;
    TimerList GetMapBoosterCooldownTimers() const;
    TimerList GetPlayerBoosterCooldownTimers() const;
    TimerList GetMapBoosterTimersForActiveMap() const;
    TimerList GetMapBoosterCooldownTimersForActiveMap() const;
    TimerList GetPlayerBoosterTimersForActivePlayer() const;
    TimerList GetPlayerBoosterCooldownTimersForActivePlayer() const;
    std::shared_ptr<BoosterTimer> GetBoosterCooldownTimer(const Card_Booster_SO& booster) const;
    BoosterCategory GetBoosterCategory(const Card_Booster_SO& booster) const;
    int GetBoostersCount() const;
    int GetBoosterCount(BoosterType type) const;
    Card_Booster_SO* GetBooster(int id) const;
    float GetGlobalBoosterMoneyMultiplier() const;

    // Courts, slots and players.
    Map_SO* GetActiveMap() const override;
    Map_SO* GetMap(int mapId) const;
    std::vector<Slot_SO*> GetMapSlots(int mapId) const;
    std::vector<Card_Player_SO*> GetPlayersInSlots(int mapId) const;
    Slot_SO* GetFirstAssignedSlotForActiveMap() const;
    Map_SO* GetMapOfThePlayer(int playerId) const;
    int GetTotalFloorLevel(int mapId) const;
    int GetTotalSeatsLevel(int mapId) const;
    int GetTotalHoopLevel(int mapId) const;
    int GetTotalCourtSubLevel(int level, int subLevel) const;
    bool CheckCourtIsUnlockable(const Map_SO& court) const;
    bool CheckCourtIsUnlockableExceptCashRequirement(const Map_SO& court) const;
    Map_SO* CheckNewCourtIsAvailable() const;
    Map_SO* GetNextCourt() const;
    Slot_SO* LastUnlockedSlot() const;
    bool CheckIsUnassignedPlayerExist() const;
    Card_Player_SO* GetActivePlayer() const override;
    void SetActivePlayerStamina(float stamina) const;
    Card_Player_SO* GetPlayer(int id) const;
    const std::vector<Card_Player_SO*>& GetPlayerCards() const;
    int GetTotalFameSubLevels() const;

    // Perks. The running perk copies of a card's or a court's perk controller, in perk order; empty
    // while it has none (the game creates no perk controller yet).
    std::vector<Player_PassiveAbility_Base_SO*> GetPlayerPerkInstances(const Card_Player_SO& card) const;
    std::vector<Map_PassiveAbilityBase_SO*> GetMapPerkInstances(const Map_SO& court) const;
    // The money-per-shot factor of the court's perk values, the court found by its id; the neutral
    // 1 for an unknown id.
    double GetCourtPerkMoneyMultiplier(int mapId) const;

    // Helpers.
    static float ConvertRange(float x0, float x1, float y0, float y1, float v);
    // "hh:mm:ss": the hours of the day part, minutes and seconds with two digits each (whole days are not shown).
    static std::string FormatTime(double seconds);

    // An abbreviated number ("15K", "1.5M"), or none so that the caller keeps its authored value:
    // abbreviated_number::Parse.
    static std::optional<double> ToNumber(std::string_view text) { return abbreviated_number::Parse(text); }
    // The zeros of a suffix letter ("K" 3): abbreviated_number::SuffixZeros.
    static std::optional<int> LetterToZeros(std::string_view letter) { return abbreviated_number::SuffixZeros(letter); }

    // How loud a ball contact sounds: the squared length of the contact's relative velocity x 0.007.
    static float CollisionVelocityForSound(engine::Vector3 relativeVelocity) {
        return engine::Vector3::Dot(relativeVelocity, relativeVelocity) * 0.007f;
    }

private:
    ReferenceManager* _referenceManager = nullptr;
};

// Arithmetic on doubles used by the reward texts.
namespace DoubleExtensions {
inline double SecondsMultipliedByIncomeTime(double value, int minutes) { return value * 60 * minutes; }
} // namespace DoubleExtensions
