#include "ui/shell/PurchaseConfirmationPanel.h"

#include "engine/core/GameObject.h"
#include "engine/services/SimulatedAppStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Text.h"

void PurchaseConfirmationPanel::Update() {
    const bool asking = store && store->AwaitingPlayer();
    if (asking != shown_) Show(asking);
}

void PurchaseConfirmationPanel::Show(bool shown) {
    shown_ = shown;
    if (shown) {
        const engine::AppStoreProduct& product = *store->AwaitingPlayer();
        if (engine::Text* text = productText.Get()) text->SetText(product.title);
        if (engine::Text* text = priceText.Get()) text->SetText(product.localizedPrice + " " + product.currencyCode);
    }
    if (auto* canvas = gameObject().GetComponent<engine::Canvas>()) canvas->SetEnabled(shown);
    if (auto* raycaster = gameObject().GetComponent<engine::GraphicRaycaster>()) raycaster->SetEnabled(shown);
}

void PurchaseConfirmationPanel::Buy() {
    if (store && shown_) store->PlayerBuys();
}

void PurchaseConfirmationPanel::Cancel() {
    if (store && shown_) store->PlayerCancels();
}
