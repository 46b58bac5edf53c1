#include "court/figures/CourtPlayerPresence.h"

#include "core/data/Card_Player_SO.h"
#include "core/events/EventManager.h"
#include "court/figures/Player_InCourt.h"
#include "economy/players/Player.h"
#include "economy/shooting/ShootBasketIncome_Inactive.h"
#include "engine/assets/AssetCatalogue.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

#include <string>

// The figure a player has on court, as the player ticks it: nothing while none is shown.
struct CourtPlayerPresence::Seat final : ITickable {
    engine::Handle<engine::GameObject> instance;
    engine::Handle<Player_InCourt> figure;
    std::uint64_t awaitedSpawn = 0; // the spawn whose figure is wanted; 0 for none

    void Tick(float deltaTime) override {
        if (Player_InCourt* shown = figure.Get()) shown->Tick(deltaTime);
    }
};

namespace {

// Off at once, so that the figure neither shoots nor listens until it goes at the end of the frame.
void Discard(engine::GameObject& figure) {
    figure.SetActive(false);
    figure.scene().Destroy(figure);
}

void FaceThrowTarget(engine::GameObject& figure) {
    // A court whose hoop is not there has no target to face.
    if (!EventManager::OnGetThrowTargetPosition.HasSubscribers()) return;
    engine::Vector3 towards = EventManager::GetThrowTargetPosition() - figure.WorldPosition();
    towards.y = 0; // the figure stands upright: it only turns about its up axis
    if (towards.x != 0 || towards.z != 0) figure.SetWorldRotation(engine::Quaternion::LookRotation(towards));
}

std::string Describe(const Player& player) {
    const Card_Player_SO& card = player._Player();
    return "the figure \"" + card.PlayerTemplate() + "\" of player " + std::to_string(card.Id());
}

} // namespace

CourtPlayerPresence::CourtPlayerPresence(ReferenceManager& referenceManager) : referenceManager_(referenceManager) {
    if (!IsInstalled()) installed_.emplace(this);
}

CourtPlayerPresence::~CourtPlayerPresence() = default;

std::unique_ptr<ITickable> CourtPlayerPresence::CreateInactiveIncome(ReferenceManager& referenceManager,
                                                                     Card_Player_SO& card) {
    return std::make_unique<ShootBasketIncome_Inactive>(referenceManager, card);
}

CourtPlayerPresence::Seat& CourtPlayerPresence::SeatOf(const Player& player) {
    std::unique_ptr<Seat>& seat = seats_[&player];
    if (!seat) seat = std::make_unique<Seat>();
    return *seat;
}

bool CourtPlayerPresence::IsAwaited(const Player& player, std::uint64_t spawn) const {
    const auto it = seats_.find(&player);
    return it != seats_.end() && it->second->awaitedSpawn == spawn;
}

void CourtPlayerPresence::SpawnFigure(Player& player, engine::GameObject& slotPoint) {
    // One figure per player: a new slot point replaces the figure at the old one.
    ReleaseFigure(player);
    if (!catalogue_) {
        engine::Log::Error(Describe(player) + " cannot be made: court play has no asset catalogue");
        return;
    }
    const std::uint64_t spawn = ++spawns_;
    SeatOf(player).awaitedSpawn = spawn;
    // A figure that arrives after its release, or after this presence went, is destroyed unseen;
    // the player is not touched then, since it may be gone as well.
    const engine::Handle<CourtPlayerPresence> self(this);
    Player* const owner = &player;
    catalogue_->InstantiateAsync(player._Player().PlayerTemplate(), &slotPoint)
        ->AddCompleted([self, owner, spawn](engine::AssetOperation& operation) {
            CourtPlayerPresence* presence = self.Get();
            if (presence && presence->IsAwaited(*owner, spawn))
                presence->FigureArrived(*owner, operation);
            else if (engine::GameObject* late = operation.instance())
                Discard(*late);
        });
}

void CourtPlayerPresence::FigureArrived(Player& player, engine::AssetOperation& operation) {
    Seat& seat = SeatOf(player);
    engine::GameObject* instance = operation.instance();
    if (operation.status() != engine::AsyncStatus::Succeeded || !instance) {
        // The player goes on earning off-screen.
        seat.awaitedSpawn = 0;
        engine::Log::Error(Describe(player) + " could not be made: " + operation.error());
        return;
    }
    auto* figure = instance->GetComponent<Player_InCourt>();
    if (!figure) {
        seat.awaitedSpawn = 0;
        engine::Log::Error(Describe(player) + " has no Player_InCourt on its root");
        Discard(*instance);
        return;
    }
    FaceThrowTarget(*instance);
    seat.instance = instance;
    seat.figure = figure;
    figure->Init(player._Player(), referenceManager_);
    player.FigureReady(seat);
}

void CourtPlayerPresence::ReleaseFigure(Player& player) {
    const auto it = seats_.find(&player);
    if (it == seats_.end()) return;
    // The figure is destroyed here rather than through the catalogue, which may already be gone
    // when the game scene is torn down.
    Seat& seat = *it->second;
    seat.awaitedSpawn = 0;
    seat.figure = {};
    if (engine::GameObject* shown = seat.instance.Get()) Discard(*shown);
    seat.instance = {};
}
