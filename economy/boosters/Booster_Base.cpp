#include "economy/boosters/Booster_Base.h"

#include "core/data/Card_Booster_SO.h"
#include "core/data/GameContstansHolder_SO.h"
#include "core/events/EventManager.h"
#include "core/save/SaveManager.h"

#include <type_traits>

namespace {

BoosterStatBoostType BoostTypeOf(StatType stat) { return GameContstansHolder_SO::Instance().boosterStatBoostTypes[stat]; }

template <typename Cell>
void Apply(const Card_Booster_SO& card, StatType stat, Cell& cell) {
    using T = std::remove_cvref_t<decltype(cell.Value())>;
    const T amount = static_cast<T>(card.boostAmount.Value());
    if (BoostTypeOf(stat) == BoosterStatBoostType::Add)
        cell.SetValue(cell.Value() + amount); // by constant
    else
        cell.SetValue(cell.Value() * amount); // by percentage
}

// Single-precision sums of several boosters do not always come back to exactly neutral (0.05 + 0.1
// - 0.05 - 0.1 leaves 7e-9), which would keep a court marked as boosted with no booster running.
// A real boost is never that small, so a value within rounding of neutral is neutral.
template <typename T>
T SnapToNeutral(T value, T neutral) {
    constexpr T kRounding = T(1e-6);
    return (value - neutral < kRounding && neutral - value < kRounding) ? neutral : value;
}

template <typename Cell>
void Reverse(const Card_Booster_SO& card, StatType stat, Cell& cell) {
    using T = std::remove_cvref_t<decltype(cell.Value())>;
    const T amount = static_cast<T>(card.boostAmount.Value());
    if (BoostTypeOf(stat) == BoosterStatBoostType::Add)
        cell.SetValue(SnapToNeutral<T>(cell.Value() - amount, T(0)));
    else
        cell.SetValue(SnapToNeutral<T>(cell.Value() / amount, T(1)));
}

} // namespace

void Booster_Base::Activate(Card_Booster_SO& card, BoosterStart start) {
    boosterCard = &card;
    StartTimer();
    if (start == BoosterStart::Restore) return;
    DecreaseBoosterCardCount(card);
    // The cooldown exists before the flushed save, so a stop right after a use cannot lose it.
    StartCooldownTimer();
    SaveManager::SaveBoosterData(false);
    SaveManager::SaveBoosterTimers(true);
}

void Booster_Base::Deactivate() { EventManager::BoosterEnded(boosterCard); }

void Booster_Base::DecreaseBoosterCardCount(Card_Booster_SO& card) {
    if (card.cardCount.Value() > 0) card.cardCount.SetValue(card.cardCount.Value() - 1);
}

void Booster_Base::ApplyBoosterAmount(const Card_Booster_SO& card, StatType stat, DoubleVariable& cell) { Apply(card, stat, cell); }
void Booster_Base::ApplyBoosterAmount(const Card_Booster_SO& card, StatType stat, FloatVariable& cell) { Apply(card, stat, cell); }
void Booster_Base::ReverseApplyBoosterAmount(const Card_Booster_SO& card, StatType stat, DoubleVariable& cell) {
    Reverse(card, stat, cell);
}
void Booster_Base::ReverseApplyBoosterAmount(const Card_Booster_SO& card, StatType stat, FloatVariable& cell) {
    Reverse(card, stat, cell);
}
