#pragma once

#include "economy/players/PlayerCourtPresence.h"
#include "engine/core/Component.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>

namespace engine {
class AssetCatalogue;
class AssetOperation;
}
class ReferenceManager;

// Court play's side of the seated players: the off-screen income driver of a card, and the figure
// of a player seated on the shown court, made from the card's figure template under its slot
// point. The figure arrives in a later frame; a figure no longer wanted by then is destroyed on
// arrival and never handed to its player. In effect while it exists, unless another presence was
// installed before it (a test's own). It must outlive the players it serves: they hold the ticks
// of their figures.
class CourtPlayerPresence final : public engine::Component, public PlayerCourtPresence {
public:
    explicit CourtPlayerPresence(ReferenceManager& referenceManager);
    ~CourtPlayerPresence() override;
    CourtPlayerPresence(const CourtPlayerPresence&) = delete;
    CourtPlayerPresence& operator=(const CourtPlayerPresence&) = delete;

    // The store that makes the figures; until one is given, seated players earn off-screen only.
    void SetAssetCatalogue(engine::AssetCatalogue* catalogue) { catalogue_ = catalogue; }

    std::unique_ptr<ITickable> CreateInactiveIncome(ReferenceManager& referenceManager, Card_Player_SO& card) override;
    void SpawnFigure(Player& player, engine::GameObject& slotPoint) override;
    void ReleaseFigure(Player& player) override;

private:
    struct Seat;

    Seat& SeatOf(const Player& player);
    bool IsAwaited(const Player& player, std::uint64_t spawn) const;
    void FigureArrived(Player& player, engine::AssetOperation& operation);

    ReferenceManager& referenceManager_;
    engine::AssetCatalogue* catalogue_ = nullptr;
    // One per player ever given a figure, kept so that the tick a player holds stays valid.
    std::map<const Player*, std::unique_ptr<Seat>> seats_;
    std::uint64_t spawns_ = 0;
    std::optional<Installation> installed_; // none when another presence came first
};
