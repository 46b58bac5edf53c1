#include "economy/players/PlayerCourtPresence.h"

#include "economy/players/ITickable.h"

namespace {

class NoCourtPresence final : public PlayerCourtPresence {
public:
    std::unique_ptr<ITickable> CreateInactiveIncome(ReferenceManager&, Card_Player_SO&) override { return nullptr; }
    void SpawnFigure(Player&, engine::GameObject&) override {}
    void ReleaseFigure(Player&) override {}
};

NoCourtPresence emptyPresence;
PlayerCourtPresence* installed = nullptr;

} // namespace

PlayerCourtPresence& PlayerCourtPresence::Current() { return installed ? *installed : emptyPresence; }
void PlayerCourtPresence::Install(PlayerCourtPresence* presence) { installed = presence; }
bool PlayerCourtPresence::IsInstalled() { return installed != nullptr; }
