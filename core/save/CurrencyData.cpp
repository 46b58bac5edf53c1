#include "core/save/CurrencyData.h"

#include "core/data/CurrencyManager_SO.h"

void CurrencyData::SetValuesToVariablesValuesForSaving(const CurrencyManager_SO& currency) {
    totalCash = currency.TotalCashAmount();
    totalGold = currency.TotalGoldAmount();
}

void CurrencyData::SetVariablesWithLoadedData(CurrencyManager_SO& currency) const {
    currency.CurrencyHolder().totalCash.SetValue(totalCash);
    currency.CurrencyHolder().totalGold.SetValue(totalGold);
}

CurrencyData CurrencyData::FromJson(const savejson::Json& r) {
    CurrencyData d;
    savejson::Read(r, "1", d.totalCash);
    savejson::Read(r, "2", d.totalGold);
    return d;
}
