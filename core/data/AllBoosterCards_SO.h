#pragma once

// The booster card catalogue.
class AllBoosterCards_SO {
public:
    static AllBoosterCards_SO& Instance();

    void SetToDefaultValues();
};
