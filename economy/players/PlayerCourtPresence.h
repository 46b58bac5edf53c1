#pragma once

#include <memory>

namespace engine {
class GameObject;
}
class Card_Player_SO;
class ITickable;
class Player;
class ReferenceManager;

// How a seated player earns, supplied by the court play that owns the shooting drivers and the
// figures: the off-screen income driver of a card, and the figure created at a slot point of the
// shown court. Installed when court play starts; until then no driver is created and no figure is
// placed, so a seated player earns nothing by itself.
class PlayerCourtPresence {
public:
    virtual ~PlayerCourtPresence() = default;
    // The off-screen income driver of the card (instant baskets at the card's rhythm).
    virtual std::unique_ptr<ITickable> CreateInactiveIncome(ReferenceManager& referenceManager, Card_Player_SO& card) = 0;
    // Starts creating the card's figure under the slot point; when it is ready, the figure's own
    // tick is handed to Player::FigureReady.
    virtual void SpawnFigure(Player& player, engine::GameObject& slotPoint) = 0;
    // The figure of the player is no longer wanted (unseated, or its court stopped being shown).
    virtual void ReleaseFigure(Player& player) = 0;

    // The installed presence, or the one that creates nothing.
    static PlayerCourtPresence& Current();
    // Installs a presence (not owned; it must outlive its installation); none puts the empty one back.
    static void Install(PlayerCourtPresence* presence);
    // Whether a presence other than the empty one is installed.
    static bool IsInstalled();
};
