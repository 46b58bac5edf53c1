#pragma once

#include "core/data/CardEnums.h"
#include "ui/shell/hud/UiObjectPool.h"
#include "engine/core/Handle.h"
#include "engine/ui/ScrollRect.h"

#include <vector>

class BoosterCardInInventoryController;
class Card_Base_SO;
class Card_Booster_SO;
class Card_Player_SO;
class LayoutHelperManager;
class Slot_SO;
namespace engine {
class GameObject;
}

// The inventory's card list: one pooled item per shown card under the list's parent, in list order.
// Items exist only while shown; clearing returns them to their pools.
class InventoryCardsUI {
public:
    struct References {
        engine::GameObject* cardsParent = nullptr;
        UiObjectPool::Template playerCard, boosterCard; // the item templates
        engine::ScrollRect* scrollRect = nullptr;
        LayoutHelperManager* layoutHelperManager = nullptr;
    };
    explicit InventoryCardsUI(const References& references);

    // None: every card of the catalogue, in catalogue order.
    void ShowPlayerCards(const std::vector<Card_Player_SO*>* cards);
    void ShowConsumableCards(const std::vector<Card_Booster_SO*>* cards);
    void ShowInventory(CardType type);
    void Clear();
    // Refreshes the booster countdowns once a second.
    void Tick(float deltaTime);
    void CloseInventory();
    // Player items made from now on are bound to this slot.
    void PlayerCardInventoryOpenedFromSlot(Slot_SO* slotSo) { slot = slotSo; }

    Slot_SO* Slot() const { return slot; }
    const std::vector<engine::GameObject*>& CurrentShownCards() const { return currentShownCards; }
    const std::vector<BoosterCardInInventoryController*>& CurrentShownBoosterCards() const {
        return currentShownBoosterCards;
    }
    UiObjectPool& PlayerPool() { return playerPool_; }
    UiObjectPool& BoosterPool() { return boosterPool_; }

    static constexpr float kBoosterRefreshSeconds = 1.0f;

private:
    template <typename Card, typename Spawn>
    void CreateItems(const std::vector<Card*>& cards, Spawn spawn);

    engine::Handle<engine::GameObject> cardsParent;
    engine::Handle<engine::ScrollRect> scrollRect;
    engine::Handle<LayoutHelperManager> layoutHelperManager;
    UiObjectPool playerPool_, boosterPool_;
    Slot_SO* slot = nullptr;
    std::vector<engine::GameObject*> currentShownCards;
    std::vector<BoosterCardInInventoryController*> currentShownBoosterCards;
    std::vector<UiObjectPool*> shownFrom_; // the pool of each shown item
    float updateTime = 0;
};
