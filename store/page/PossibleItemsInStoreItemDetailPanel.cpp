/*
 * Fills and opens the popup's list of the cards that a store item's random pack can give.
 * ShowForItem picks the pack with ListedPack, hands it to the card list, whose ListAllCards
 * collects the cards, then sets the name and the title and opens the panel last, once its contents
 * are in place. ListedPack and the title look for the same thing, a pack reward whose pack is a
 * Pack_Random_SO, so the title shows for the items that have a list.
 */
#include "store/page/PossibleItemsInStoreItemDetailPanel.h"

#include "core/data/Card_Player_SO.h"
#include "core/data/GameContstansHolder_SO.h"
#include "core/text/VDebug.h"
#include "engine/ui/Text.h"
#include "store/items/StoreItem.h"
#include "store/packs/Pack_Featured_SO.h"
#include "store/packs/Pack_LiveOps_SO.h"
#include "store/page/StoreDetailInfoItems.h"

void CardsListView_Store::ListAllCards(const std::any& source) {
    AllPossibleCardsList.clear();
    UniqueSet.clear();
    // any_cast matches the exact type: the any has to hold a const Pack_SO_Base*, and a derived or
    // non-const pointer gives null here just as an empty any does. The list is already cleared by
    // then, so a wrong source leaves it empty.
    const Pack_SO_Base* const* held = std::any_cast<const Pack_SO_Base*>(&source);
    const Pack_SO_Base* pack = held ? *held : nullptr;
    if (!pack) {
        VDebug::LogError("The card list of the store needs a pack");
        return;
    }
    if (const auto* featured = dynamic_cast<const Pack_Featured_SO*>(pack)) AddItemToList(featured->FeaturedCard(), true, false, 0);
    if (const auto* live = dynamic_cast<const Pack_LiveOps_SO*>(pack))
        for (const Card& entry : live->cards) AddItemToList(entry.card, true, false, entry.amount);
    FillAllPossibleCardsList(pack->GetPossibleCards());
}

void PossibleItemsUI::Init(const StoreItem* item) {
    if (!item) return;
    for (const auto& reward : item->rewards) {
        const auto* pack = dynamic_cast<const PackStoreReward*>(reward.get());
        if (pack && dynamic_cast<const Pack_Random_SO*>(pack->pack)) {
            if (engine::Text* text = possibleItemsText.Get())
                if (const PlayerUIElementsForRarity* colours = item->UIElementsForStoreItem())
                    text->color = colours->storeItemDetailTextColor;
            ShowPanel(true);
            return;
        }
        ShowPanel(false);
    }
}

const Pack_SO_Base* PossibleItemsInStoreItemDetailPanel::ListedPack(const StoreItem& item) {
    for (const auto& reward : item.rewards)
        if (const auto* pack = dynamic_cast<const PackStoreReward*>(reward.get()); pack && dynamic_cast<const Pack_Random_SO*>(pack->pack))
            return pack->pack;
    return nullptr;
}

// The list is the pack the footer named; an item with none shows an empty list, never the
// previous item's cards.
void PossibleItemsInStoreItemDetailPanel::ShowForItem(const StoreItem& item) {
    if (CardsListView_Store* list = cardsListView.Get()) {
        list->ClearContent();
        if (const Pack_SO_Base* pack = ListedPack(item)) {
            list->Init(pack);
        } else {
            VDebug::LogError("Reward of store item is not PackStoreReward");
            list->AllPossibleCardsList.clear();
            list->UniqueSet.clear();
        }
    }
    if (PackNameUIForStoreItem* name = packNameUiForStoreItem.Get())
        if (engine::Text* text = name->packNameText.Get()) text->SetText(item.PackName());
    if (PossibleItemsUI* title = possibleItemsInThisPackUI.Get()) title->Init(&item);
    OpenPanel();
}

void PossibleItemsInStoreItemDetailPanel::ClosePanel() {
    // The rows go before the base class closes the panel; the Android back button takes this same
    // path.
    if (CardsListView_Store* list = cardsListView.Get()) list->ClearContent();
    Panel_Base::ClosePanel();
}
