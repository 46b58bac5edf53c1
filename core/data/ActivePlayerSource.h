#pragma once

#include "engine/core/Seam.h"

class Card_Player_SO;
class NoActivePlayerSource;

// The card of the player the user controls on the shown court, as a player booster card asks for it
// when it is used. The economy's query service (CalculatorHelper_SO) installs itself here when it
// is first asked for; until then there is none.
class ActivePlayerSource : public engine::Seam<ActivePlayerSource, NoActivePlayerSource> {
public:
    virtual ~ActivePlayerSource() = default;
    virtual Card_Player_SO* GetActivePlayer() const = 0;
};

class NoActivePlayerSource final : public ActivePlayerSource {
public:
    Card_Player_SO* GetActivePlayer() const override { return nullptr; }
};
