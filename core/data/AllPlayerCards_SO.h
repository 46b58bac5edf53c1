#pragma once

// The player card catalogue.
class AllPlayerCards_SO {
public:
    static AllPlayerCards_SO& Instance();

    void SetToDefaultValues();
};
