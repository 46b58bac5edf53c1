#pragma once

#include "core/data/Card_Base_SO.h"

#include <string>

namespace engine {
struct Color;
}

// A currency card; its kinds say how much currency it grants.
class Card_Currency_SO : public Card_Base_SO {
public:
    double cashAmount = 0; // the stored amount; the kinds give their own

    virtual double CashAmount() const { return cashAmount; }

protected:
    // The name key translated with "color" set to "#RRGGBB" of the kind's name colour.
    std::string LocalizedNameWithColor(const engine::Color& color) const;
};
