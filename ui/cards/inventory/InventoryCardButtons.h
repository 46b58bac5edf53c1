#pragma once

#include "ui/shell/buttons/Button_Base.h"
#include "engine/core/Math.h"

class Card_Booster_SO;
class Card_Player_SO;
class Slot_SO;

// The button on an inventory item: a tap opens a screen or the card's menu beside the item.
class InventoryCardButton_Base : public Button_Base {
protected:
    // Where the item is on screen (pixels, origin bottom left), for the menu to sit beside it.
    engine::Vector3 ItemScreenPosition() const;
};

class InventoryCardButton_Player : public InventoryCardButton_Base {
public:
    void Init(Card_Player_SO& card) { Init(card, nullptr); }
    // slot: the slot the inventory was opened for, or none.
    void Init(Card_Player_SO& card, Slot_SO* slotSo);
    Card_Player_SO* Player() const { return player; }

protected:
    void OnClick() override;

private:
    void OpenMenu();

    Card_Player_SO* player = nullptr;
    Slot_SO* slot = nullptr;
};

class InventoryCardButton_Booster : public InventoryCardButton_Base {
public:
    void Init(Card_Booster_SO& card) { booster = &card; }
    Card_Booster_SO* Booster() const { return booster; }

protected:
    void OnClick() override;

private:
    Card_Booster_SO* booster = nullptr;
};
