#include "core/data/Stats_SO.h"

#include "core/data/EconomyVariables_SO.h"
#include "engine/assets/DataReader.h"

double Stats_SO::GetIncomePerSecond() const { return GetIncomePerSecond(EconomyVariables_SO::Instance().critMultiplier); }
double Stats_SO::GetIncomePerMinute() const { return GetIncomePerSecond() * 60; }
double Stats_SO::GetXpPerSecond() const { return GetXpPerSecond(EconomyVariables_SO::Instance().critMultiplier); }

double Stats_SO::GetIncomePerSecond(double k) const {
    const double s = speed.Value(), c = criticalChance.Value(), m = moneyPerShot.Value(), a = accuracy.Value();
    return (1 / s) * c * m * k + (1 - c) * (m * ((1 / s) * a));
}

double Stats_SO::GetXpPerSecond(double k) const {
    const double s = speed.Value(), c = criticalChance.Value(), a = accuracy.Value();
    return (1 / s) * c * k + (1 - c) * ((1 / s) * a);
}

void Stats_SO::Load(const engine::DataReader& data) {
    moneyPerShot.SetValue(data.DoubleOr("moneyPerShot", moneyPerShot.Value()));
    if (data.Has("speed")) speed.SetValue(data["speed"].Float(0.001f, 1000));
    if (data.Has("accuracy")) accuracy.SetValue(data["accuracy"].Float(0, 1));
    if (data.Has("criticalChance")) criticalChance.SetValue(data["criticalChance"].Float(0, 1));
}
