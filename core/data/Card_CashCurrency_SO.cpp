#include "core/data/Card_CashCurrency_SO.h"

#include "core/data/EconomyQueries.h"
#include "core/data/GameContstansHolder_SO.h"
#include "engine/assets/DataReader.h"

#include <stdexcept>

CurrencyField CurrencyCard_LookUp_SO::GetCurrencyField() const {
    const EconomyQueries& economy = EconomyQueries::Current();
    CurrencyField field;
    field.amount = kind == CurrencyCardLookUpKind::Pack ? economy.GetAllIncomeForMinutesMultipliedByLevel(static_cast<float>(incomeTime))
                                                        : economy.GetFinalIncomeMultipliedByFameLevel(1);
    return field;
}

std::string Card_CashCurrency_SO::LocalizedName() const {
    return LocalizedNameWithColor(GameContstansHolder_SO::Instance().CashCardNameColor());
}

int Card_CashCurrency_SO::MinutesToGiveForCash() const {
    if (lookUp_SO.kind != CurrencyCardLookUpKind::Pack)
        throw std::logic_error("cash card " + std::to_string(id) + " has no pack look-up, so no income minutes");
    return lookUp_SO.incomeTime;
}

void Card_CashCurrency_SO::Load(const engine::DataReader& data) {
    LoadBase(data);
    static constexpr std::array<std::string_view, 3> kKinds = {"Base", "LevelUp", "Pack"};
    const auto lookUp = data["lookUp"];
    lookUp_SO.kind = datatables::ReadEnum<CurrencyCardLookUpKind>(lookUp["kind"], kKinds);
    if (lookUp_SO.kind == CurrencyCardLookUpKind::Pack) lookUp_SO.incomeTime = lookUp["incomeTime"].Int(1);
}
