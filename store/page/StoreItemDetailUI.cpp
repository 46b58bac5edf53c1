/*
 * Fills the popup body for one item, and passes ticks and enable or disable calls on to the stock
 * panel. Init pushes the item into the buy buttons, names, price note, drop rates, footer and
 * stock panel, then brings the pack view back. Child widgets are reached through handles that are
 * tested before use, so a body without one of them simply skips that part.
 */
#include "store/page/StoreItemDetailUI.h"

#include "core/data/GameContstansHolder_SO.h"
#include "core/text/VDebug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "store/items/BuyButton_BASE.h"
#include "store/items/StoreItem.h"
#include "store/packs/Pack_SO_Base.h"
#include "store/page/DropRatePanel.h"
#include "store/page/PossibleItemsInStoreItemDetailPanel.h"
#include "store/page/StoreDetailInfoItems.h"
#include "ui/shell/BasicPanel.h"

namespace {

// Walks depth first, a node's own components before its children. The dynamic_cast also picks up
// classes derived from BuyButton_BASE.
void CollectBuyButtons(engine::GameObject& node, std::vector<BuyButton_BASE*>& out) {
    for (const auto& component : node.components())
        if (auto* button = dynamic_cast<BuyButton_BASE*>(component.get())) out.push_back(button);
    for (engine::GameObject* child : node.children()) CollectBuyButtons(*child, out);
}

} // namespace

// The rarity value is shifted by one because slot 0 of cardPackTextures is unused: value 0 gives 1
// and value 3 gives 4. Another content type, an empty reward list or a first reward that is not a
// pack falls back to 1. Init indexes the five entries with the result unchecked, so rarity values
// must stay within 0 to 3.
int StoreItemDetailUI::PackTextureIndex(const StoreItem& item) {
    if (item.ContentType() != StoreItemRewardContentType::rarity_of_first_pack_in_rewards_list || item.rewards.empty()) return 1;
    const auto* first = dynamic_cast<const PackStoreReward*>(item.rewards.front().get());
    if (!first || !first->pack) return 1;
    return static_cast<int>(first->pack->PackRarity()) + 1;
}

const std::vector<BuyButton_BASE*>& StoreItemDetailUI::BuyButtons() {
    // A separate flag rather than a test for an empty list, so a body without buttons is also
    // searched just once. Buttons added after the first call are not picked up.
    if (!buyButtonsFound_) {
        CollectBuyButtons(gameObject(), buyButtons_);
        buyButtonsFound_ = true;
    }
    return buyButtons_;
}

void StoreItemDetailUI::Init(StoreItem* item, ReferenceManager* referenceManager) {
    storeItem = item;
    isPossibleItemsShownForThisStoreItem = false;
    if (!item) return;
    for (BuyButton_BASE* button : BuyButtons()) button->Init(item, referenceManager);

    const PlayerUIElementsForRarity* colours = item->UIElementsForStoreItem();
    // Without colours the text turns white, while the background images further down keep the
    // colour they already had.
    const engine::Color textColour = colours ? colours->storeItemDetailTextColor : engine::Color{1, 1, 1, 1};
    for (const auto& nameUi : {packNameUiForStoreItem, pacNameTextUI})
        if (PackNameUIForStoreItem* ui = nameUi.Get())
            if (engine::Text* text = ui->packNameText.Get()) {
                text->SetText(item->PackName());
                text->color = textColour;
            }
    if (CostsRealMoneyUI* note = costsRealMoneyUI.Get()) {
        const bool realMoney = item->StorePriceOf() && item->StorePriceOf()->Currency() == CurrencyType::InApp;
        if (engine::Text* text = note->costsRealMoneyText.Get(); text && realMoney) text->color = textColour;
        note->ShowPanel(realMoney);
    }
    if (DropRatesUI* rates = dropRatesUI.Get()) rates->Init(item);
    if (FooterTextUI* footer = possibleItemsInThisPackUI.Get()) footer->Init(item);
    if (colours)
        for (const auto& image : backGroundImages)
            if (engine::Image* background = image.Get()) background->color = colours->backGroundColor;
    if (StockPanelUI* stock = stockPanelUI.Get()) stock->Init(item);
    // Undoes what an earlier item may have left behind: the cards showing and the pack panel
    // closed.
    if (PossibleItemsInStoreItemDetailPanel* possible = possibleItemsPanel.Get(); possible && possible->IsOpen) possible->ClosePanel();
    if (BasicPanel* pack = packPanel.Get()) pack->OpenPanel();
    if (engine::Image* face = largePack.Get()) face->color = cardPackTextures[static_cast<std::size_t>(PackTextureIndex(*item))];
}

void StoreItemDetailUI::Tick(float deltaTime) {
    if (StockPanelUI* stock = stockPanelUI.Get()) stock->Tick(deltaTime);
}

void StoreItemDetailUI::InitOnEnable() {
    VDebug::Log("StoreItemDetailUI - InitOnEnable ");
    if (StockPanelUI* stock = stockPanelUI.Get()) stock->InitOnEnable();
}

void StoreItemDetailUI::InitOnDisable() {
    VDebug::Log("StoreItemDetailUI - InitOnDisable ");
    if (StockPanelUI* stock = stockPanelUI.Get()) stock->InitOnDisable();
}
