#pragma once

// The user's position in the fame tiers; all three count from 1.
class Fame_SO {
public:
    int fameLevel = 1;
    int subLevel = 1;
    int actualLevel = 1;

    void SetToDefaultValues() {
        actualLevel = 1;
        fameLevel = 1;
        subLevel = 1;
    }
};
