#include "ui/shell/PurchaseConfirmationPanelBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/shell/PanelTree.h"
#include "ui/shell/PurchaseConfirmationPanel.h"
#include "ui/shell/ScreenStyle.h"
#include "ui/shell/buttons/Button_Base.h"
#include "ui/shell/hud/HudTree.h"

namespace {

class PurchaseConfirmation_Button final : public Button_Base {
public:
    engine::Handle<PurchaseConfirmationPanel> panel;
    bool buys = false;

protected:
    void OnClick() override {
        if (PurchaseConfirmationPanel* target = panel.Get()) buys ? target->Buy() : target->Cancel();
    }
};

} // namespace

PurchaseConfirmationPanel& PurchaseConfirmationPanelBuilder::Build(engine::GameObject& uiRoot, engine::SimulatedAppStore& store) {
    const ScreenStyle& style = ScreenStyle::Instance();
    const auto& p = style.palette;
    const engine::Color white{1, 1, 1, 1};
    // The platform's own sheet: above the game's popups and covers, as a store's dialog is.
    engine::GameObject& root = PanelTree::Root(uiRoot, "PurchaseConfirmationPanel", style.sortingOrders.loadingCover + 2,
                                               style.frame.referenceResolution);
    PanelTree::AddImage(PanelTree::Stretched(root, "Dim"), {0, 0, 0, 1 - style.motion.popupCourtBrightness});
    engine::GameObject& card = PanelTree::Placed(root, "Card", {0.5f, 0.5f}, {880, 700});
    PanelTree::AddImage(card, p.popupCard).sprite = "Rounded";

    auto& title = HudTree::Label(card, "Title", {0.5f, 1}, {800, 90}, {0, -90}, "", style.type.panelTitle, white);
    title.SetTerm("PURCHASE_CONFIRM_TITLE");
    title.bold = true;
    auto& product = HudTree::Label(card, "Product", {0.5f, 0.5f}, {800, 70}, {0, 110}, "", style.type.body, white);
    auto& price = HudTree::Label(card, "Price", {0.5f, 0.5f}, {800, 80}, {0, 20}, "", style.type.totals, p.gold);
    price.bold = true;
    HudTree::Label(card, "Note", {0.5f, 0.5f}, {800, 50}, {0, -60}, "", style.type.smallLabel, p.mutedText)
        .SetTerm("PURCHASE_SIMULATED_NOTE");

    const engine::Vector2 buttonSize{360, style.sizes.buttonHeight};
    engine::GameObject& cancel =
        HudTree::TermButtonFace(card, "CancelButton", {0.5f, 0}, buttonSize, {-200, 120}, "PURCHASE_CANCEL", p.row);
    engine::GameObject& buy =
        HudTree::TermButtonFace(card, "BuyButton", {0.5f, 0}, buttonSize, {200, 120}, "PURCHASE_BUY", p.button);

    auto& panel = root.AddComponent<PurchaseConfirmationPanel>();
    panel.store = &store;
    panel.productText = &product;
    panel.priceText = &price;
    auto& buyButton = buy.AddComponent<PurchaseConfirmation_Button>();
    buyButton.panel = &panel;
    buyButton.buys = true;
    cancel.AddComponent<PurchaseConfirmation_Button>().panel = &panel;
    return panel;
}
