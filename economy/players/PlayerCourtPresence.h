#pragma once

#include "economy/players/ITickable.h"
#include "engine/core/Seam.h"

#include <memory>

namespace engine {
class GameObject;
}
class Card_Player_SO;
class NoCourtPresence;
class Player;
class ReferenceManager;

// How a seated player earns, supplied by the court play that owns the shooting drivers and the
// figures: the off-screen income driver of a card, and the figure created at a slot point of the
// shown court. Installed when court play starts; until then no driver is created and no figure is
// placed, so a seated player earns nothing by itself.
class PlayerCourtPresence : public engine::Seam<PlayerCourtPresence, NoCourtPresence> {
public:
    virtual ~PlayerCourtPresence() = default;
    // The off-screen income driver of the card (instant baskets at the card's rhythm).
    virtual std::unique_ptr<ITickable> CreateInactiveIncome(ReferenceManager& referenceManager, Card_Player_SO& card) = 0;
    // Starts creating the card's figure under the slot point; when it is ready, the figure's own
    // tick is handed to Player::FigureReady.
    virtual void SpawnFigure(Player& player, engine::GameObject& slotPoint) = 0;
    // The figure of the player is no longer wanted (unseated, or its court stopped being shown).
    virtual void ReleaseFigure(Player& player) = 0;
};

class NoCourtPresence final : public PlayerCourtPresence {
public:
    std::unique_ptr<ITickable> CreateInactiveIncome(ReferenceManager&, Card_Player_SO&) override { return nullptr; }
    void SpawnFigure(Player&, engine::GameObject&) override {}
    void ReleaseFigure(Player&) override {}
};
