#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

#include <array>
#include <vector>

namespace engine {
class GameObject;
class Image;
} // namespace engine
class BasicPanel;
class BuyButton_BASE;
class CostsRealMoneyUI;
class DropRatesUI;
class FooterTextUI;
class PackNameUIForStoreItem;
class PossibleItemsInStoreItemDetailPanel;
class ReferenceManager;
class StockPanelUI;
class StoreItem;

// The body of the store item detail popup: the item's name and colours, its large pack, its buy
// buttons, drop rates, real-money note, possible-cards footer and restock countdown.
class StoreItemDetailUI : public engine::Component {
public:
    engine::Handle<PackNameUIForStoreItem> packNameUiForStoreItem, pacNameTextUI;
    std::vector<engine::Handle<engine::Image>> backGroundImages;
    engine::Handle<FooterTextUI> possibleItemsInThisPackUI;
    engine::Handle<CostsRealMoneyUI> costsRealMoneyUI; // may be empty
    engine::Handle<DropRatesUI> dropRatesUI;
    engine::Handle<StockPanelUI> stockPanelUI;
    engine::Handle<PossibleItemsInStoreItemDetailPanel> possibleItemsPanel;
    engine::Handle<BasicPanel> packPanel;
    // The large pack's face by rarity; index 0 is not used.
    std::array<engine::Color, 5> cardPackTextures{};
    engine::Handle<engine::Image> largePack;
    StoreItem* storeItem = nullptr;
    bool isPossibleItemsShownForThisStoreItem = false;

    // 1, or 2 to 4 for a rare to legendary first pack of an item coloured by that pack.
    static int PackTextureIndex(const StoreItem& item);

    void Init(StoreItem* item, ReferenceManager* referenceManager);
    virtual void Tick(float deltaTime);
    virtual void InitOnEnable();
    virtual void InitOnDisable();
    // Every buy button below this object, inactive ones included; found on first use.
    const std::vector<BuyButton_BASE*>& BuyButtons();

private:
    std::vector<BuyButton_BASE*> buyButtons_;
    bool buyButtonsFound_ = false;
};
