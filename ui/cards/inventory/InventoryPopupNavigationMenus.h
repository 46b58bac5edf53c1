#pragma once

#include "ui/shell/Panel_Base.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Subscriptions.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

class Card_Booster_SO;
class Card_Player_SO;
class Slot_SO;
namespace engine {
class GameObject;
}

// A small menu that opens beside a tapped inventory card, outside the panel queue. One of each
// kind exists; it is either beside a card (active) or closed.
class InventoryPopupNavigationMenu : public Panel_Base {
public:
    engine::Handle<engine::GameObject> bgImage;      // the menu's box, turned to point at the card
    engine::Handle<engine::RectTransform> rectTransform; // the box's rect; taken in Init when unset

    // Called once by the UI start-up.
    virtual void Init();
    void OnDisable() override;

    // Places the menu beside target, whose centre is at screen point (x, y), and opens it.
    void Activate(float x, float y, float z, engine::GameObject* target);
    // Closes the menu when it is beside a card; otherwise nothing.
    void Deactivate();
    void OpenPanel() override;
    bool IsActive() const { return isActive; }

protected:
    engine::Subscriptions subscriptions_;

private:
    bool isActive = false;
};

class InventoryPlayerPopupNavigationMenu : public InventoryPopupNavigationMenu {
public:
    engine::Handle<engine::Button> detailsButton, compareButton, assigntoslotButton;

    void Init() override;
    Card_Player_SO* Player() const { return player; }
    Slot_SO* SlotSo() const { return slotso; }

    void OnOpenPlayerDetails();
    void OnClickCompare();
    void OnClickAssignToSlot();

private:
    void Open(Card_Player_SO* card, Slot_SO* slot, engine::Vector3 position, engine::GameObject* target);
    // With the inventory's slot: seat there, then go to the court view.
    void AssignToSlot();
    // No slot chosen yet: the overview's slot markers take the player.
    void OpenSlots();

    Card_Player_SO* player = nullptr;
    Slot_SO* slotso = nullptr;
};

class InventoryBoosterPopupNavigationMenu : public InventoryPopupNavigationMenu {
public:
    engine::Handle<engine::Button> detailsButton, skipcooldownButton, useboosterButton;

    void Init() override;
    Card_Booster_SO* Booster() const { return booster_so; }

    void OnClickDetails();
    void OnClickUseBooster();
    void OnClickSkipCooldown();
    // Owned, neither running nor cooling down.
    static bool CanUse(Card_Booster_SO& card);

private:
    void Open(Card_Booster_SO* card, engine::Vector3 position, engine::GameObject* target);

    Card_Booster_SO* booster_so = nullptr;
};
