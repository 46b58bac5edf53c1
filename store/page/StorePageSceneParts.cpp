/*
 * Builds the store screens on the UI object and hands their start-up and per-frame work to the UI
 * manager. All screens are built before the first step is registered, so a step finds its panel
 * complete whenever it runs.
 */
#include "store/page/StorePageSceneParts.h"

#include "core/bootstrap/ReferenceManager.h"
#include "court/scene/RenderTextureManager.h"
#include "engine/core/GameObject.h"
#include "store/StoreManager.h"
#include "store/page/InsufficientFundsPopup.h"
#include "store/page/DropRatePanel.h"
#include "store/page/StoreFrontsBuilder.h"
#include "store/page/StoreItemDetailBuilder.h"
#include "store/page/StoreItemDetailPanel.h"
#include "store/page/StorePageBuilder.h"
#include "store/page/StorePanel.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/hud/AttentionNotificationManager.h"

void AddStorePageParts(const GameSceneParts& parts) {
    UIManager& uiManager = parts.references.UiManager();
    StorePageBuilder::Page page = StorePageBuilder::BuildStorePanel(parts.ui);
    StoreFrontsBuilder::BuildSections(page, parts.references.StoreManager(), parts.references.AttentionNotificationManager());
    StorePanel& store = *page.panel;
    // Has to exist before the detail popup, whose builder takes a reference to it.
    DropRatePanel& dropRates = StoreItemDetailBuilder::BuildDropRatePanel(parts.ui);
    StoreItemDetailPanel& detail = StoreItemDetailBuilder::BuildDetailPopup(parts.ui, dropRates);
    InsufficientFundsPopup& funds = StorePageBuilder::BuildInsufficientFundsPopup(parts.ui, parts.references.RenderTextureManager().renderTextureCard);
    // The lambda refers to the panel itself, not to the local page, so it stays valid after this
    // function returns for as long as the panel lives.
    uiManager.ProvideStep("StorePanel::Init", [&store](ReferenceManager& r) { store.Init(r); });
    uiManager.ProvideStep("StoreItemDetailPanel::Init", [&detail](ReferenceManager& r) { detail.Init(r); });
    uiManager.ProvideTick("StoreItemDetailPanel", [&detail](float dt) { detail.Tick(dt); });
    uiManager.ProvideStep("InsufficientFundsPopup::Init", [&funds](ReferenceManager&) { funds.Init(); });
}
