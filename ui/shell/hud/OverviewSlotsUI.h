#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Subscriptions.h"

#include <vector>

namespace engine {
class GameObject;
}
class Card_Player_SO;
class Overview3dSlotHud;

// Puts a marker over every slot of the shown court while the overview is shown, and hands them
// the player being placed. Markers are kept for reuse; between uses they wait, hidden, under this
// component's object, so that a court scene going away takes none with it.
class OverviewSlotsUI final : public engine::Component {
public:
    static constexpr float Lift = 0.01f; // above the slot point

    void Init();
    void OnDisable() override;

    bool isActive() const { return isActive_; }
    const std::vector<Overview3dSlotHud*>& markers() const { return slotUi3DList; }

private:
    void Activate();
    void PlacingMode(Card_Player_SO* player);
    void Remove();
    Overview3dSlotHud& Spawn(engine::GameObject& under);

    std::vector<engine::Handle<engine::GameObject>> transforms;
    std::vector<Overview3dSlotHud*> slotUi3DList;
    std::vector<Overview3dSlotHud*> pool_;
    bool isActive_ = false;
    engine::Subscriptions subscriptions_;
};
