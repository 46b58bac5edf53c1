#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Subscriptions.h"

namespace engine {
class GameObject;
}
class BallsManager;

// The registry of one court scene: the court's own managers. Announces itself when the court starts
// and again on every player assignment, so that a player seated later gets the court too.
class MapReferenceManager : public engine::Component {
public:
    // The object that carries the court's ball pool (set in the scene).
    engine::Handle<engine::GameObject> ballsManagerObject;
    // The court's ball pool, taken from that object at Init; null before.
    BallsManager* ballsManager = nullptr;

    // Called by the court scene's initialiser.
    void Init();
    void OnDisable() override;

private:
    void EventManager_OnCharacterAssignedToSlot(int slotId, int playerId);

    engine::Subscriptions subscriptions_;
};
