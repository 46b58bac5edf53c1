#include "store/page/StorePageSceneParts.h"

#include "core/bootstrap/ReferenceManager.h"
#include "store/page/InsufficientFundsPopup.h"
#include "store/page/StorePageBuilder.h"
#include "store/page/StorePanel.h"
#include "ui/shell/UIManager.h"

void AddStorePageParts(const GameSceneParts& parts) {
    UIManager& uiManager = parts.references.UiManager();
    StorePageBuilder::Page page = StorePageBuilder::BuildStorePanel(parts.ui);
    page.Header(0, "STORE_TAB_PACKS");
    page.Next("PacksPlaceholder", {StorePageBuilder::kPageWidth, 1200});
    page.Header(1, "STORE_TAB_OFFERS");
    page.Next("OffersPlaceholder", {StorePageBuilder::kPageWidth, 600});
    page.Header(2, "STORE_TAB_CURRENCIES");
    page.Next("CurrenciesPlaceholder", {StorePageBuilder::kPageWidth, 1200});
    page.Header(3, "STORE_TAB_MISC");
    page.Next("MiscPlaceholder", {StorePageBuilder::kPageWidth, 400});
    page.Finish();
    StorePanel& store = *page.panel;
    InsufficientFundsPopup& funds = StorePageBuilder::BuildInsufficientFundsPopup(parts.ui);
    uiManager.ProvideStep("StorePanel::Init", [&store](ReferenceManager& r) { store.Init(r); });
    uiManager.ProvideStep("InsufficientFundsPopup::Init", [&funds](ReferenceManager&) { funds.Init(); });
}
