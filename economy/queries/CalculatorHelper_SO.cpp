/*
 * Computes each answer at call time by walking the singleton catalogues of courts, player cards
 * and booster cards, or the global timer lists, so results follow the live data and no figure is
 * cached here. File-local templates hold the shared loops: one sums an income over the courts, two
 * filter timers by kind and owner, and one lists perk copies. Lookups by id scan linearly and give
 * null on a miss, which the methods built on them turn into 0, 1 or an empty list. The active
 * player and the court unlock checks go through the reference manager, so until it is set they
 * answer null and false. The first call of Instance loads the optional authored values and then
 * installs the helper as the query service of the core.
 */
#include "economy/queries/CalculatorHelper_SO.h"
#include "economy/queries/PremiumPackQueries.h"

#include "core/bootstrap/ReferenceManager.h"
#include "core/bootstrap/UnbiasedTimerObject.h"
#include "core/data/AllBoosterCards_SO.h"
#include "core/data/AllMaps_SO.h"
#include "core/data/AllPlayerCards_SO.h"
#include "core/data/Card_Booster_SO.h"
#include "core/data/Card_Player_SO.h"
#include "core/data/DataAsset.h"
#include "engine/assets/ResourceLoader.h"
#include "core/data/EconomyVariables_SO.h"
#include "core/data/GameContstansHolder_SO.h"
#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/data/Map_SO.h"
#include "core/data/Slot_SO.h"
#include "core/data/StarCardCounts.h"
#include "core/events/EventManager.h"
#include "core/save/GlobalGameData.h"
#include "core/text/AbbreviatedNumber.h"
#include "core/text/VDebug.h"
#include "economy/players/PlayersManager.h"
#include "economy/requirements/RequirementsManager.h"
#include "core/data/BoosterTimer.h"
#include "economy/courts/CourtUpgradeMath.h"
#include "economy/perks/MapPassiveAbilityController.h"
#include "economy/perks/PlayerPassiveAbilityController.h"
#include "engine/platform/DateTime.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <type_traits>

namespace {

const std::vector<Map_SO*>& Courts() { return AllMaps_SO::Instance().Map_SOs(); }
double CritMultiplier() { return EconomyVariables_SO::Instance().critMultiplier; }

// Takes the income as a pointer to a Map_SO method, so the final, base and boosted totals share
// one loop. The critical multiplier is read once and passed to each court, which keeps all terms
// of a sum on the same value.
double SumOverCourts(double (Map_SO::*income)(double) const) {
    const double k = CritMultiplier();
    double sum = 0;
    for (const Map_SO* court : Courts()) sum += (court->*income)(k);
    return sum;
}

// Keeps the timers whose dynamic type is Kind, in list order. The cast of a null entry gives null,
// so empty entries drop out as well. The original shared pointer is pushed, so the result shares
// ownership and a timer stays alive while a caller holds the list.
template <typename Kind>
CalculatorHelper_SO::TimerList OfKind(const GlobalVariablesHolder_SO::BoosterTimerList_t& timers) {
    CalculatorHelper_SO::TimerList result;
    for (const auto& timer : timers)
        if (std::dynamic_pointer_cast<Kind>(timer)) result.push_back(timer);
    return result;
}

// Narrows OfKind to one owner: member names the id field of Kind to compare, such as MapId or
// PlayerId. The test on typed must come before the field is read, because the cast is null for
// timers of another kind.
template <typename Kind, typename Id>
CalculatorHelper_SO::TimerList OfKindFor(const GlobalVariablesHolder_SO::BoosterTimerList_t& timers, Id Kind::*member, int id) {
    CalculatorHelper_SO::TimerList result;
    for (const auto& timer : timers)
        if (auto typed = std::dynamic_pointer_cast<Kind>(timer); typed && (*typed).*member == id) result.push_back(timer);
    return result;
}

// Shared by the stat switches, which reach it only when the value matches none of their four
// cases.
void ThrowStatType() { throw std::out_of_range("statType"); }

// The seconds left on the double-XP countdown; 0 without one.
double DoubleXpRemainingSeconds() {
    const auto& panel = GlobalVariablesHolder_SO::Instance().DoubleXpRewardedPanelData;
    if (!panel || !panel->doubleXpRemainingTime) return 0;
    // The clamp turns a countdown that has already run out, and so has a negative remainder, into
    // 0.
    return std::max(0.0, panel->doubleXpRemainingTime->UnbiasedRemaining().TotalSeconds());
}

} // namespace

CalculatorHelper_SO& CalculatorHelper_SO::Instance() {
    // Authored values are optional: without the asset the defaults stand.
    static CalculatorHelper_SO instance = [] {
        CalculatorHelper_SO loaded;
        // Falls back to the shipped content only when no resource root is set; a root chosen
        // earlier is kept. This has to happen before TryLoad, which looks the asset up through the
        // same loader.
        if (engine::ResourceLoader::Default().Root().empty()) ShippedContent::Use();
        if (const auto document = engine::ResourceLoader::Default().TryLoad(ResourceName))
            loaded.Load(engine::DataReader(*document, ResourceName));
        return loaded;
    }();
    // From now on the core's definitions and texts ask this helper (see EconomyQueries).
    static EconomyQueries::Installation installed(&instance);
    // Both statics are set up once, on the first call. The installation comes second because it
    // takes the address of the finished instance, and since statics are destroyed in reverse order
    // it also goes first at exit.
    return instance;
}

// The current value is passed as the fallback, so a document without the key leaves the minimum as
// it was.
void CalculatorHelper_SO::Load(const engine::DataReader& data) {
    minimumCashFor1minute = data.DoubleOr("minimumCashFor1minute", minimumCashFor1minute);
}

// --- income and XP ---------------------------------------------------------------------------

double CalculatorHelper_SO::FinalIncomePerSecond() const { return SumOverCourts(&Map_SO::FinalIncomePerSecond); }
double CalculatorHelper_SO::BaseIncomePerSecond() const { return SumOverCourts(&Map_SO::BaseIncomePerSecond); }
double CalculatorHelper_SO::BoostedIncomePerSecond() const { return SumOverCourts(&Map_SO::BoostedIncomePerSecond); }

double CalculatorHelper_SO::GetCourtBoostedIncomePerSecond(int mapId) const {
    const Map_SO* court = GetMap(mapId);
    return court ? court->BoostedIncomePerSecond(CritMultiplier()) : 0.0;
}

// Reads the current stats, whereas the per-minute figure below reads the boosted ones. With a
// boost running, the minute value is therefore not simply 60 times this one.
double CalculatorHelper_SO::GetPlayerIncomePerSecond(const Card_Player_SO& card) const {
    return card.currentStatValues.GetIncomePerSecond(CritMultiplier());
}

double CalculatorHelper_SO::GetPlayerIncomePerMinute(const Card_Player_SO& card) const {
    return card.boostedStatValues.GetIncomePerSecond(CritMultiplier()) * 60;
}

// The speed stat is a time per shot, so the rate is its reciprocal: a speed of 0.5 gives 2 shots
// per second. The stat must not be zero. This one uses the final stats, the next one the current
// stats.
float CalculatorHelper_SO::GetPlayerShotPerSecond(const Card_Player_SO& card) const { return 1 / card.finalStatValues.speed.Value(); }
float CalculatorHelper_SO::GetCurrentPlayerShotPerSecond(const Card_Player_SO& card) const {
    return 1 / card.currentStatValues.speed.Value();
}

double CalculatorHelper_SO::GetXpPerSecond() const {
    const double k = CritMultiplier();
    double sum = 0;
    for (const Map_SO* court : Courts())
        for (const Slot_SO* slot : court->slots)
            if (slot && slot->AssignedPlayer()) sum += slot->AssignedPlayer()->finalStatValues.GetXpPerSecond(k);
    // Checked first: the figure is asked every frame and its text would cost an allocation.
    if (VDebug::IsDebugModeEnable()) VDebug::LogWarning("XpPerSec: " + std::to_string(sum));
    return sum;
}

int CalculatorHelper_SO::GetMostProfitableMapId() const {
    const double k = CritMultiplier();
    // Starting from 0 with a strict comparison is what leaves out courts without income and lets
    // the first of equals win: incomes of 0, 5 and 5 select the second court.
    double best = 0;
    int bestId = -1;
    for (const Map_SO* court : Courts()) {
        const double income = court->BoostedIncomePerSecond(k);
        if (income > best) {
            best = income;
            bestId = court->Id();
        }
    }
    return bestId;
}

double CalculatorHelper_SO::GetAllIncomeForMinutesNOTMultipliedByLevel(int minutes) const {
    return FinalIncomePerSecond() * 60 * minutes;
}

double CalculatorHelper_SO::GetAllIncomeForMinutesMultipliedByLevel(float minutes) const {
    const double fameLevel = GlobalVariablesHolder_SO::Instance().fame.fameLevel;
    // The minimum applies to the whole reward, not to each minute. With 2 per second, 5 minutes
    // and level 3 the product is 1800 and stands; with 0.5 per second and level 1 it is 150, so
    // 1000 is paid under the default minimum.
    return std::max(minimumCashFor1minute, FinalIncomePerSecond() * 60 * minutes * fameLevel);
}

// Divides the missing XP by a reduced XP rate, treating the time inside the double-XP window and
// the time after it separately. Example with need 1000, q 2 and r 2: a window of 300 seconds
// covers the 250 seconds needed, so the result is 250. A window of 100 seconds yields 400 XP, and
// the other 600 take 300 seconds more, so the result is 400.
double CalculatorHelper_SO::GetLevelUpSecondsIncludedDoubleXp() const {
    auto& globals = GlobalVariablesHolder_SO::Instance();
    double need = globals.XPRequiredForNextLevel.Value() - globals.XPGainedInCurrentLevel.Value();
    // Halving the need has the same effect on the time as doubling the XP rate would, both inside
    // and outside the window.
    if (globals.isNoAdsBought.Value()) need /= 2;
    // The lower bound keeps q above zero when no player is seated, so the divisions below give a
    // very long time instead of infinity.
    const double q = std::max(GetXpPerSecond(), 0.00001) * static_cast<double>(0.2f);
    const double r = GameContstansHolder_SO::Instance().XpCampaignXpRatio();
    const double d = DoubleXpRemainingSeconds();
    double result = 0;
    // Without a window the campaign ratio plays no part.
    if (d <= 0) {
        result = need / q;
    } else if (const double inWindow = need / q / r; inWindow < d) {
        result = inWindow;
    } else {
        // The whole window passes first, then the rest at the plain rate.
        result = d + (need - q * d * r) / q;
    }
    VDebug::Log("Level Up Seconds: " + std::to_string(result));
    return result;
}

// --- stat display ----------------------------------------------------------------------------

void CalculatorHelper_SO::GetFinalStatAmountAndIsBoosted(const Card_Player_SO& card, StatType stat, double& value,
                                                        bool& isBoosted) const {
    // The value shown is the boosted one, and the flag tells whether it exceeds the final stat by
    // more than 0.001. The tolerance keeps floating-point noise from marking an unboosted stat.
    const Stats_SO& boosted = card.boostedStatValues;
    const Stats_SO& final = card.finalStatValues;
    switch (stat) {
    case StatType::MONEY_PER_BASKET:
        value = boosted.moneyPerShot.Value();
        isBoosted = boosted.moneyPerShot.Value() - final.moneyPerShot.Value() > 0.001;
        return;
    case StatType::SPEED:
        // Shown as shots per second, so that a larger number is better, as with the other stats. A
        // final speed of 2 and a boosted speed of 1.6 give 0.5 and 0.625; the difference of 0.125
        // sets the flag. Comparing the raw times would reverse the sign.
        value = 1 / boosted.speed.Value();
        isBoosted = 1 / boosted.speed.Value() - 1 / final.speed.Value() > 0.001;
        return;
    case StatType::ACCURACY:
        value = boosted.accuracy.Value();
        isBoosted = boosted.accuracy.Value() - final.accuracy.Value() > 0.001;
        return;
    case StatType::CRITICAL:
        value = boosted.criticalChance.Value();
        isBoosted = boosted.criticalChance.Value() - final.criticalChance.Value() > 0.001;
        return;
    }
    ThrowStatType();
}

namespace {

// final and current of a stat for display (speed as shot rates).
std::pair<double, double> FinalAndCurrent(const Card_Player_SO& card, StatType stat) {
    // Pairs are ordered final first, then current; both bonus methods unpack them in that order
    // and subtract the second from the first.
    const Stats_SO& f = card.finalStatValues;
    const Stats_SO& c = card.currentStatValues;
    switch (stat) {
    case StatType::MONEY_PER_BASKET: return {f.moneyPerShot.Value(), c.moneyPerShot.Value()};
    case StatType::SPEED: return {1 / f.speed.Value(), 1 / c.speed.Value()};
    case StatType::ACCURACY: return {f.accuracy.Value(), c.accuracy.Value()};
    case StatType::CRITICAL: return {f.criticalChance.Value(), c.criticalChance.Value()};
    }
    ThrowStatType();
    // Not reached, since the call above throws; it is here because that function is declared as a
    // plain void and the switch alone does not return on all paths.
    return {};
}

} // namespace

// The absolute gain of the final stat over the current one, in display units. Gains of 0.001 or
// less, and losses, count as no bonus: 12.5 against 10 gives 2.5, while 10 against 12.5 gives 0.
double CalculatorHelper_SO::GetBonusStatAmount(const Card_Player_SO& card, StatType stat) const {
    const auto [final, current] = FinalAndCurrent(card, stat);
    const double bonus = final - current;
    return bonus > 0.001 ? bonus : 0.0;
}

int CalculatorHelper_SO::GetBonusStatAmountAsPercentage(const Card_Player_SO& card, StatType stat) const {
    const auto [final, current] = FinalAndCurrent(card, stat);
    // The gain relative to the current value: a final 12.5 over a current 10 gives 25.
    const double p = 100 * (final - current) / current;
    if (stat == StatType::MONEY_PER_BASKET) VDebug::LogError(card.PlayerName() + " - " + std::to_string(final / current));
    // Written as a negated comparison so that NaN, which 0 / 0 produces, also ends here instead of
    // reaching the integer conversion. Gains below one percent are reported as 0 and are not
    // rounded up, so 0.9 gives 0.
    if (!(p >= 1)) return 0;
    // An exact half goes to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
    return static_cast<int>(std::nearbyint(p)); // the default rounding mode: halves to even
}

// --- cards per star --------------------------------------------------------------------------

int CalculatorHelper_SO::GetTotalCardCountFromRelativeCardCount(Rarity rarity, int star, int relative) const {
    return cardcounts::GetTotalCardCountFromRelativeCardCount(rarity, star, relative);
}

int CalculatorHelper_SO::GetRelativeCardCountFromTotalCardCount(Rarity rarity, int star, int total) const {
    return cardcounts::GetRelativeCardCountFromTotalCardCount(rarity, star, total);
}

int CalculatorHelper_SO::GetRelativeRequiredCardCountAtStar(Rarity rarity, int star) const {
    return cardcounts::GetRelativeRequiredCardCountAtStar(rarity, star);
}

// --- boosters --------------------------------------------------------------------------------

namespace {
// Active and Cooldowns return references to the live global lists, so the filters above always see
// the present timers. The same timer kinds occur in both lists, which is why each getter below
// comes in an active and a cooldown form.
const GlobalVariablesHolder_SO::BoosterTimerList_t& Active() { return GlobalVariablesHolder_SO::Instance().activeBoosterTimers; }
const GlobalVariablesHolder_SO::BoosterTimerList_t& Cooldowns() { return GlobalVariablesHolder_SO::Instance().boosterCooldownTimers; }
} // namespace

CalculatorHelper_SO::TimerList CalculatorHelper_SO::GetGlobalBoosterTimers() const { return OfKind<GlobalBoosterTimer>(Active()); }
CalculatorHelper_SO::TimerList CalculatorHelper_SO::GetMapBoosterTimers() const { return OfKind<MapBoosterTimer>(Active()); }
CalculatorHelper_SO::TimerList CalculatorHelper_SO::GetPlayerBoosterTimers() const { return OfKind<PlayerBoosterTimer>(Active()); }
CalculatorHelper_SO::TimerList CalculatorHelper_SO::GetGlobalBoosterCooldownTimers() const { return OfKind<GlobalBoosterTimer>(Cooldowns()); }
CalculatorHelper_SO::TimerList CalculatorHelper_SO::GetMapBoosterCooldownTimers() const { return OfKind<MapBoosterTimer>(Cooldowns()); }
CalculatorHelper_SO::TimerList CalculatorHelper_SO::GetPlayerBoosterCooldownTimers() const { return OfKind<PlayerBoosterTimer>(Cooldowns()); }

CalculatorHelper_SO::TimerList CalculatorHelper_SO::GetMapBoosterTimersForActiveMap() const {
    const Map_SO* court = GetActiveMap();
    // Without an active court the result is an empty list, which looks the same as a court that
    // has no timers.
    return court ? OfKindFor(Active(), &MapBoosterTimer::MapId, court->Id()) : TimerList{};
}
CalculatorHelper_SO::TimerList CalculatorHelper_SO::GetMapBoosterCooldownTimersForActiveMap() const {
    const Map_SO* court = GetActiveMap();
    return court ? OfKindFor(Cooldowns(), &MapBoosterTimer::MapId, court->Id()) : TimerList{};
}
CalculatorHelper_SO::TimerList CalculatorHelper_SO::GetPlayerBoosterTimersForActivePlayer() const {
    const Card_Player_SO* player = GetActivePlayer();
    return player ? OfKindFor(Active(), &PlayerBoosterTimer::PlayerId, player->Id()) : TimerList{};
}
CalculatorHelper_SO::TimerList CalculatorHelper_SO::GetPlayerBoosterCooldownTimersForActivePlayer() const {
    const Card_Player_SO* player = GetActivePlayer();
    return player ? OfKindFor(Cooldowns(), &PlayerBoosterTimer::PlayerId, player->Id()) : TimerList{};
}

// Matches by booster id alone, whatever the kind of the timer, and gives the first match in list
// order. Null means the booster has no entry in the cooldown list.
std::shared_ptr<BoosterTimer> CalculatorHelper_SO::GetBoosterCooldownTimer(const Card_Booster_SO& booster) const {
    for (const auto& timer : Cooldowns())
        if (timer && timer->BoosterId == booster.Id()) return timer;
    return nullptr;
}

BoosterCategory CalculatorHelper_SO::GetBoosterCategory(const Card_Booster_SO& booster) const {
    return Card_Booster_SO::CategoryOf(booster.GetBoosterType());
}

// Adds up the copies owned, not the number of different cards: two cards with counts 3 and 0 give
// 3.
int CalculatorHelper_SO::GetBoostersCount() const {
    int count = 0;
    for (const Card_Booster_SO* card : AllBoosterCards_SO::Instance().BoosterCards()) count += card->cardCount.Value();
    return count;
}

int CalculatorHelper_SO::GetBoosterCount(BoosterType type) const {
    int count = 0;
    for (const Card_Booster_SO* card : AllBoosterCards_SO::Instance().BoosterCards())
        if (card->GetBoosterType() == type) count += card->cardCount.Value();
    return count;
}

Card_Booster_SO* CalculatorHelper_SO::GetBooster(int id) const {
    for (Card_Booster_SO* card : AllBoosterCards_SO::Instance().BoosterCards())
        if (card->Id() == id) return card;
    return nullptr;
}

float CalculatorHelper_SO::GetGlobalBoosterMoneyMultiplier() const {
    return GlobalVariablesHolder_SO::Instance().boosterMoneyMultiplier.Value();
}

// --- courts, slots and players ---------------------------------------------------------------

Map_SO* CalculatorHelper_SO::GetActiveMap() const {
    // The active court is known only to whoever answers this event, so the question is put only
    // when there is a subscriber. Otherwise the answer is null, and callers must be ready for it.
    return EventManager::OnGetActiveMap.HasSubscribers() ? EventManager::GetActiveMap() : nullptr;
}

Map_SO* CalculatorHelper_SO::GetMap(int mapId) const {
    for (Map_SO* court : Courts())
        if (court->Id() == mapId) return court;
    return nullptr;
}

// Returns a copy of the vector, so changing the list does not alter the court, but its pointers
// still lead to the live slots. Entries can be null, as the checks in the method below allow for.
std::vector<Slot_SO*> CalculatorHelper_SO::GetMapSlots(int mapId) const {
    const Map_SO* court = GetMap(mapId);
    return court ? court->slots : std::vector<Slot_SO*>{};
}

std::vector<Card_Player_SO*> CalculatorHelper_SO::GetPlayersInSlots(int mapId) const {
    std::vector<Card_Player_SO*> result;
    // A slot counts only if it has a non-negative player id and that id also resolves to a card,
    // so the result holds no null pointers.
    for (const Slot_SO* slot : GetMapSlots(mapId))
        if (slot && slot->assignedPlayerId >= 0 && slot->AssignedPlayer()) result.push_back(slot->AssignedPlayer());
    return result;
}

Slot_SO* CalculatorHelper_SO::GetFirstAssignedSlotForActiveMap() const {
    const Map_SO* court = GetActiveMap();
    if (!court || court->slots.empty()) return nullptr;
    for (Slot_SO* slot : court->slots)
        if (slot && slot->assignedPlayerId >= 0) return slot;
    // With nobody assigned the first slot is given instead, so a non-null result does not prove
    // that a player sits there; check assignedPlayerId for that.
    return court->slots.front();
}

// Compares the stored ids directly, so playerId must be a real card id. Slots without a player
// hold a negative number, which is not a player to search for.
Map_SO* CalculatorHelper_SO::GetMapOfThePlayer(int playerId) const {
    for (Map_SO* court : Courts())
        for (const Slot_SO* slot : court->slots)
            if (slot && slot->assignedPlayerId == playerId) return court;
    return nullptr;
}

int CalculatorHelper_SO::GetTotalCourtSubLevel(int level, int subLevel) const {
    return courts::GetTotalCourtSubLevel(level, subLevel, GameContstansHolder_SO::Instance().CourtMaxLevelSubLevels());
}

// Combines a level and its sub-level into one running count through GetTotalCourtSubLevel. The
// seats and hoop versions below do the same with their own pair, and an unknown court gives 0 in
// all three.
int CalculatorHelper_SO::GetTotalFloorLevel(int mapId) const {
    const Map_SO* court = GetMap(mapId);
    return court ? GetTotalCourtSubLevel(court->upgradeLevels.floorLevel.Value(), court->upgradeLevels.floorSubLevel.Value()) : 0;
}

int CalculatorHelper_SO::GetTotalSeatsLevel(int mapId) const {
    const Map_SO* court = GetMap(mapId);
    return court ? GetTotalCourtSubLevel(court->upgradeLevels.spectatorLevel.Value(), court->upgradeLevels.spectatorSubLevel.Value())
                 : 0;
}

int CalculatorHelper_SO::GetTotalHoopLevel(int mapId) const {
    const Map_SO* court = GetMap(mapId);
    return court ? GetTotalCourtSubLevel(court->upgradeLevels.hoopLevel.Value(), court->upgradeLevels.hoopSubLevel.Value()) : 0;
}

bool CalculatorHelper_SO::CheckCourtIsUnlockable(const Map_SO& court) const {
    // A court that is already open is not unlockable again. The manager test must precede the call
    // below, which dereferences the pointer.
    if (court.isUnlocked || !_referenceManager) return false;
    // Requirements are looked up by the court's index, not by its id, which is what GetMap uses.
    return _referenceManager->RequirementsManager().IsCourtUnlockable(court.Index());
}

bool CalculatorHelper_SO::CheckCourtIsUnlockableExceptCashRequirement(const Map_SO& court) const {
    if (court.isUnlocked || !_referenceManager) return false;
    return _referenceManager->RequirementsManager().IsCourtUnlockableExceptCash(court.Index());
}

// Gives the first court in catalogue order whose requirements are all met at this moment, cash
// included. GetNextCourt below differs in that it gives the first locked court whether or not it
// can be opened yet.
Map_SO* CalculatorHelper_SO::CheckNewCourtIsAvailable() const {
    for (Map_SO* court : Courts())
        if (CheckCourtIsUnlockable(*court)) return court;
    return nullptr;
}

Map_SO* CalculatorHelper_SO::GetNextCourt() const {
    for (Map_SO* court : Courts())
        if (!court->isUnlocked) return court;
    return nullptr;
}

// Relies on courts and slots being unlocked in order, and stops at the first locked one of each.
Slot_SO* CalculatorHelper_SO::LastUnlockedSlot() const {
    Slot_SO* last = nullptr;
    for (const Map_SO* court : Courts()) {
        if (!court->isUnlocked) break;
        for (Slot_SO* slot : court->slots) {
            // Leaves only the slot loop, so the following courts are still visited. If court A has
            // two open slots and court B is open with its first slot locked, the answer stays A's
            // second slot; once B's first slot opens, it becomes the answer.
            if (!slot || slot->GetLockStatus() != LockStatus::UNLOCKED) break;
            last = slot;
        }
    }
    return last;
}

bool CalculatorHelper_SO::CheckIsUnassignedPlayerExist() const {
    // Locked cards are passed over, so only a player the user could actually seat makes this true.
    for (const Card_Player_SO* card : GetPlayerCards())
        if (card->GetLockStatus() == LockStatus::UNLOCKED && !card->Slot()) return true;
    return false;
}

Card_Player_SO* CalculatorHelper_SO::GetActivePlayer() const {
    return _referenceManager ? _referenceManager->PlayersManager().ActivePlayer : nullptr;
}

void CalculatorHelper_SO::SetActivePlayerStamina(float stamina) const {
    // Does nothing when there is no active player, so it can be called before one is chosen.
    if (Card_Player_SO* player = GetActivePlayer()) player->Stamina().SetValue(stamina);
}

Card_Player_SO* CalculatorHelper_SO::GetPlayer(int id) const {
    for (Card_Player_SO* card : GetPlayerCards())
        if (card->Id() == id) return card;
    return nullptr;
}

// A reference to the catalogue's own list, not a copy; the loops above walk it directly.
const std::vector<Card_Player_SO*>& CalculatorHelper_SO::GetPlayerCards() const { return AllPlayerCards_SO::Instance().PlayerCards(); }

namespace {
template <typename Controller>
auto InstancesOf(const Controller* controller) {
    using Perk = typename std::remove_reference_t<decltype(controller->PassiveAbilityInstances())>::value_type::element_type;
    // The element type is deduced from the controller's declaration without evaluating the call,
    // so a null controller is fine here and leads to the empty list.
    std::vector<Perk*> perks;
    // The pointers handed out do not own the perks. They are valid only while the controller keeps
    // its instances, so use them at once and do not store them.
    if (controller)
        for (const auto& perk : controller->PassiveAbilityInstances()) perks.push_back(perk.get());
    return perks;
}
} // namespace

std::vector<Player_PassiveAbility_Base_SO*> CalculatorHelper_SO::GetPlayerPerkInstances(const Card_Player_SO& card) const {
    return InstancesOf(PlayerPassiveAbilityController::Of(card));
}

std::vector<Map_PassiveAbilityBase_SO*> CalculatorHelper_SO::GetMapPerkInstances(const Map_SO& court) const {
    return InstancesOf(MapPassiveAbilityController::Of(court));
}

double CalculatorHelper_SO::GetCourtPerkMoneyMultiplier(int mapId) const {
    const Map_SO* court = GetMap(mapId);
    return court ? court->passiveAbilityStatValues.moneyPerShot.Value() : 1.0;
}

int CalculatorHelper_SO::GetTotalFameSubLevels() const {
    int sum = 0;
    // Totals the sub-levels of all fame tiers: tiers with 3, 5 and 5 give 13.
    for (const auto& tier : GameContstansHolder_SO::Instance().FameLevels()) sum += tier.subLevel;
    return sum;
}

// --- helpers ---------------------------------------------------------------------------------

float CalculatorHelper_SO::ConvertRange(float x0, float x1, float y0, float y1, float v) {
    return (v - x0) * ((y1 - y0) / (x1 - x0)) + y0;
}

std::string CalculatorHelper_SO::FormatTime(double seconds) {
    // Negative times count as 0 and fractions are dropped, so 59.9 still shows 59 seconds.
    const auto total = static_cast<long long>(std::floor(std::max(0.0, seconds)));
    // The hours wrap at 24: 90061 seconds, a day plus 1 hour, 1 minute and 1 second, shows as
    // 01:01:01. The wrapping also keeps each part at two digits, so the text fits the buffer.
    const long long h = (total / 3600) % 24, m = (total / 60) % 60, s = total % 60;
    char text[16];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", h, m, s);
    return text;
}

void CalculatorHelper_SO::CheckPremiumPackNotificationForStoreButton() const {
    PremiumPackQueries::Current().CheckPremiumPackNotificationForStoreButton();
}

std::array<int, 4> CalculatorHelper_SO::GetAvailablePremiumPackAmounts() const {
    return PremiumPackQueries::Current().GetAvailablePremiumPackAmounts();
}
