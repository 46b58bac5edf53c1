#include "core/data/CurrencyManager_SO.h"

#include "core/events/EventManager.h"
#include "core/save/SaveManager.h"

void CurrencyManager_SO::Load(const engine::DataReader& data) {
    const engine::DataReader holder = data["currencyHolder"];
    currencyHolder.totalCash.SetValue(holder["totalCash"].Double(0));
    currencyHolder.totalGold.SetValue(holder["totalGold"].Double(0));
}

void CurrencyManager_SO::AddCash(double value) {
    currencyHolder.totalCash.ApplyChange(value);
    EventManager::CashEarned(value);
}

void CurrencyManager_SO::SpendCash(double value) {
    const double left = TotalCashAmount() - value;
    currencyHolder.totalCash.SetValue(left < 0 ? 0 : left);
    EventManager::CashSpend(value);
}

void CurrencyManager_SO::AddGold(double value) {
    currencyHolder.totalGold.ApplyChange(value);
    SaveManager::SaveCurrencyData(true);
    EventManager::GoldEarned(value);
}

void CurrencyManager_SO::SpendGold(double value, bool savePrefsImmediately) {
    currencyHolder.totalGold.ApplyChange(-value);
    SaveManager::SaveCurrencyData(savePrefsImmediately);
    EventManager::GoldSpend(value);
}
