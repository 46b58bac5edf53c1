/*
 * Keeps one marker per slot of the active court while the overview is up. A scene load delivers
 * the slot points, the switch events lead to Activate, which pairs points with slots by index, and
 * leaving the overview or loading a map leads to Remove. Spawn takes a marker from the pool or
 * builds one, and Remove puts it back, so each marker is either in slotUi3DList or in pool_.
 * isActive_ lets several events ask for the same change without repeating it.
 */
#include "ui/shell/hud/OverviewSlotsUI.h"

#include "core/data/Slot_SO.h"
#include "core/events/EventManager.h"
#include "core/events/UIEventManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/PrimitiveMesh.h"
#include "engine/core/Scene.h"
#include "engine/input/SelectableObject.h"
#include "engine/physics/ColliderShapes.h"
#include "ui/shell/hud/Overview3dSlotHud.h"

void OverviewSlotsUI::Init() {
    subscriptions_.Add(EventManager::OnSendMapSlotTransformsOnSceneLoaded, this,
                       [this](const std::vector<engine::GameObject*>& points) {
                           // Replaces the former court's points. They are held as handles and
                           // resolved again in Activate, which skips a point that no longer
                           // exists.
                           transforms.assign(points.begin(), points.end());
                       });
    subscriptions_.Add(EventManager::OnSwitchToOverview, this, &OverviewSlotsUI::Activate);
    subscriptions_.Add(EventManager::OnSwitchFastToOverview, this, &OverviewSlotsUI::Activate);
    subscriptions_.Add(EventManager::OnSwitchCameraToOverviewImmediately, this, &OverviewSlotsUI::Activate);
    subscriptions_.Add(UIEventManager::OnClickCloseOverviewLowerNavigationPanel, this, &OverviewSlotsUI::Remove);
    subscriptions_.Add(EventManager::OnSwitchToGameView, this, &OverviewSlotsUI::Remove);
    subscriptions_.Add(UIEventManager::OnSetOverviewSlotsUiToPlacingPlayer, this, &OverviewSlotsUI::PlacingMode);
    subscriptions_.Add(EventManager::OnSwitchToOverviewForPlacigPlayerInSlot, this, &OverviewSlotsUI::PlacingMode);
    subscriptions_.Add(EventManager::OnSwitchToGameViewWithSlot, this, [this](int) { Remove(); });
    subscriptions_.Add(EventManager::OnLoadMap, this, [this](int) { Remove(); });
}

void OverviewSlotsUI::OnDisable() { subscriptions_.Clear(); }

void OverviewSlotsUI::Activate() {
    // Several switch events lead here; a second pass would clear the list without returning its
    // markers to the pool.
    if (isActive_) return;
    isActive_ = true;
    slotUi3DList.clear();
    const std::vector<Slot_SO*> slots = EventManager::GetAllSlotsOfTheActiveMap();
    // Stops at the shorter list: six points and five slots give at most five markers. A gap in
    // either list skips that index and does not shift the later pairs.
    for (std::size_t i = 0; i < transforms.size() && i < slots.size(); ++i) {
        engine::GameObject* point = transforms[i].Get();
        if (!point || !slots[i]) continue;
        Overview3dSlotHud& marker = Spawn(*point);
        marker.Init(*slots[i]);
        slotUi3DList.push_back(&marker);
    }
}

Overview3dSlotHud& OverviewSlotsUI::Spawn(engine::GameObject& under) {
    Overview3dSlotHud* marker = nullptr;
    if (!pool_.empty()) {
        marker = pool_.back();
        pool_.pop_back();
    } else {
        engine::GameObject& node = gameObject().scene().CreateGameObject("SlotMarker", &gameObject());
        node.localScale = {1.1f, 0.02f, 1.1f};
        node.AddComponent<engine::PrimitiveMesh>().shape = engine::PrimitiveShape::Cylinder;
        node.AddComponent<engine::BoxCollider>();
        node.AddComponent<engine::input::SelectableObject>();
        // Added last, because it looks up the components added above.
        marker = &node.AddComponent<Overview3dSlotHud>(); // finds its mesh and selectable
    }
    engine::GameObject& node = marker->gameObject();
    // A pooled marker still hangs, hidden, under this component's object, so parent, position and
    // visibility are set for new and reused markers alike.
    node.SetParent(&under);
    node.localPosition = {0, Lift, 0};
    node.SetActive(true);
    return *marker;
}

void OverviewSlotsUI::PlacingMode(Card_Player_SO* player) {
    // Makes sure that the markers exist. If they are already up, they are kept and only given the
    // player.
    Activate();
    for (Overview3dSlotHud* marker : slotUi3DList) marker->SetForPlacingPlayerInSlot(player);
}

void OverviewSlotsUI::Remove() {
    if (!isActive_) return;
    isActive_ = false;
    for (Overview3dSlotHud* marker : slotUi3DList) {
        marker->Deactivated();
        engine::GameObject& node = marker->gameObject();
        node.SetActive(false);
        node.SetParent(&gameObject());
        pool_.push_back(marker);
    }
    slotUi3DList.clear();
}
