#pragma once

#include "core/data/Card_Currency_SO.h"

// Which income a cash card grants: one minute of income scaled by the fame level (the plain and
// level-up look-ups), or incomeTime minutes of the whole income (the pack look-up).
enum class CurrencyCardLookUpKind : int { Base = 0, LevelUp = 1, Pack = 2 };

// A granted amount; atValue is not used by any look-up.
struct CurrencyField {
    int atValue = 0;
    double amount = 0;
};

struct CurrencyCard_LookUp_SO {
    CurrencyCardLookUpKind kind = CurrencyCardLookUpKind::Base;
    int incomeTime = 0; // minutes; pack look-ups only

    // A fresh field from the economy's income at this moment: one minute scaled by the fame
    // milestone, or incomeTime minutes, each at least the least reward.
    CurrencyField GetCurrencyField() const;
};

// A cash card; its amount follows the current income, read anew every time.
class Card_CashCurrency_SO : public Card_Currency_SO {
public:
    CurrencyCard_LookUp_SO lookUp_SO;

    CardType type() const override { return CardType::CashCard; }
    using Card_Base_SO::type;
    std::string LocalizedName() const override;
    CurrencyField GetCurrencyField() const { return lookUp_SO.GetCurrencyField(); }
    double CashAmount() const override { return GetCurrencyField().amount; }

    // The income minutes of a pack look-up; any other look-up is std::logic_error.
    int MinutesToGiveForCash() const;

    // Base members plus lookUp {kind: "Base" | "LevelUp" | "Pack", incomeTime (Pack only, minutes >= 1)}.
    void Load(const engine::DataReader& data);
};
