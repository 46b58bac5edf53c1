#include "ui/cards/CardsUiSceneParts.h"

#include "core/bootstrap/ReferenceManager.h"
#include "court/scene/RenderTextureManager.h"
#include "engine/core/GameObject.h"
#include "ui/cards/inventory/InventoryPanelBuilder.h"
#include "ui/cards/inventory/InventoryPopupNavigationMenus.h"
#include "ui/cards/inventory/InventoryUIManager.h"
#include "ui/cards/sources/CardResourcePanel.h"
#include "ui/cards/sources/CardResourcePanelBuilder.h"
#include "ui/cards/widgets/LargeCardsBuilder.h"
#include "ui/shell/UIManager.h"

#include <stdexcept>

void AddCardsUiParts(const GameSceneParts& parts) {
    UIManager* uiManager = parts.ui.GetComponent<UIManager>();
    if (!uiManager) throw std::logic_error("the card screens need the UI shell's parts first");
    const InventoryPanelBuilder::Parts inventory = InventoryPanelBuilder::Build(parts.ui);
    uiManager->ProvideStep("InventoryUIManager::Init", [panel = inventory.inventory](ReferenceManager& r) { panel->Init(r); });
    uiManager->ProvideStep("InventoryPlayerPopupNavigationMenu::Init",
                           [menu = inventory.playerMenu](ReferenceManager&) { menu->Init(); });
    uiManager->ProvideStep("InventoryBoosterPopupNavigationMenu::Init",
                           [menu = inventory.boosterMenu](ReferenceManager&) { menu->Init(); });
    uiManager->ProvideTick("InventoryUIManager", [panel = inventory.inventory](float dt) { panel->Tick(dt); });
    CardResourcePanel& sources = CardResourcePanelBuilder::Build(parts.ui);
    uiManager->ProvideStep("CardResourcePanel::Init", [&sources](ReferenceManager& r) { sources.Init(r); });
    uiManager->ProvideTick("CardResourcePanel", [&sources](float dt) { sources.Tick(dt); });
    const LargeCardsBuilder::Parts large =
        LargeCardsBuilder::Build(parts.ui, parts.references.RenderTextureManager().renderTextureCard);
    parts.references.SetLarge3DPlayerCard(*large.player);
    parts.references.SetLarge3DBoosterCard(*large.booster);
    parts.references.SetLarge3DCurrencyCard(*large.currency);
}
