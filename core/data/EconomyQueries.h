#pragma once

#include "engine/core/Seam.h"

class Card_Player_SO;
class Map_SO;
class NoEconomyQueries;

// What the card definitions, the first session and the text helpers ask the economy: the shown
// court, the player the user controls, and income worth some minutes. The economy's query service
// (CalculatorHelper_SO) installs itself here when it is first asked for, which the economy's scene
// parts do as the game scene is built; until then nothing is shown and nothing earns.
class EconomyQueries : public engine::Seam<EconomyQueries, NoEconomyQueries> {
public:
    virtual ~EconomyQueries() = default;

    // The court on screen; none while no court serves the question.
    virtual Map_SO* GetActiveMap() const = 0;
    // The card of the player the user controls on the shown court, or none.
    virtual Card_Player_SO* GetActivePlayer() const = 0;
    // max(the least reward, minutes of the whole final income x the fame milestone).
    virtual double GetFinalIncomeMultipliedByFameLevel(int minutes) const = 0;
    virtual double GetAllIncomeForMinutesMultipliedByLevel(float minutes) const = 0;
    // A court's income per second from its players' boosted stats; 0 for an unknown court.
    virtual double GetCourtBoostedIncomePerSecond(int mapId) const = 0;
};

class NoEconomyQueries final : public EconomyQueries {
public:
    Map_SO* GetActiveMap() const override { return nullptr; }
    Card_Player_SO* GetActivePlayer() const override { return nullptr; }
    double GetFinalIncomeMultipliedByFameLevel(int) const override { return 0; }
    double GetAllIncomeForMinutesMultipliedByLevel(float) const override { return 0; }
    double GetCourtBoostedIncomePerSecond(int) const override { return 0; }
};
