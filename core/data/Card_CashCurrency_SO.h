#pragma once

#include "core/data/Card_Currency_SO.h"

// Which income a cash card grants: one minute of income scaled by the fame level (the plain and
// level-up look-ups), or incomeTime minutes of the whole income (the pack look-up).
enum class CurrencyCardLookUpKind : int { Base = 0, LevelUp = 1, Pack = 2 };

struct CurrencyCard_LookUp_SO {
    CurrencyCardLookUpKind kind = CurrencyCardLookUpKind::Base;
    int incomeTime = 0; // minutes; pack look-ups only
};

// A cash card; its amount follows the current income.
class Card_CashCurrency_SO : public Card_Currency_SO {
public:
    CurrencyCard_LookUp_SO lookUp_SO;

    CardType type() const override { return CardType::CashCard; }
    using Card_Base_SO::type;
    std::string LocalizedName() const override;

    // The income minutes of a pack look-up; any other look-up is std::logic_error.
    int MinutesToGiveForCash() const;

    // Base members plus lookUp {kind: "Base" | "LevelUp" | "Pack", incomeTime (Pack only, minutes >= 1)}.
    void Load(const engine::DataReader& data);
};
