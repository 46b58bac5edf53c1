#pragma once

#include "core/data/ValueCells.h"

// The two shared currency cells; screens bind to them and see every change.
class CurrencyHolder_SO {
public:
    DoubleVariable totalCash;
    DoubleVariable totalGold;
};
