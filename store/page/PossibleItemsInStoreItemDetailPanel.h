#pragma once

#include "engine/core/Handle.h"
#include "store/opening/CardsListView_Base.h"
#include "store/page/StoreInfoItems.h"
#include "ui/shell/Panel_Base.h"

namespace engine {
class Text;
}
class Pack_SO_Base;
class PackNameUIForStoreItem;
class StoreItem;

// A pack's possible cards for the store: the featured card or a live pack's named cards first,
// with their marks and counts, then every card the pack can give.
class CardsListView_Store : public CardsListView_Base {
protected:
    // The source is a Pack_SO_Base*.
    void ListAllCards(const std::any& source) override;
};

// The title over the possible cards.
class PossibleItemsUI : public StoreInfoItemBase {
public:
    engine::Handle<engine::Text> possibleItemsText;

    void Init(const StoreItem* item);
};

// The detail popup's sub-panel with the list of the item's possible cards.
class PossibleItemsInStoreItemDetailPanel : public Panel_Base {
public:
    engine::Handle<PossibleItemsUI> possibleItemsInThisPackUI;
    engine::Handle<PackNameUIForStoreItem> packNameUiForStoreItem;
    engine::Handle<CardsListView_Store> cardsListView;

    // The random pack the footer offers the cards of: the item's first pack reward that is a random
    // pack; none when it has no such reward.
    static const Pack_SO_Base* ListedPack(const StoreItem& item);

    void ShowForItem(const StoreItem& item);
    void ClosePanel() override;
    void OnAndroidBackButtonClicked() override { ClosePanel(); }
};
