/*
 * Builds the unlock popup's card with its texts and two buttons, then adds the UnlockSlotPopUp
 * component and hands it the parts it works with. Init binds the buttons, so it has to run after
 * Build.
 */
#include "ui/shell/UnlockSlotPopUpBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/shell/PanelTree.h"
#include "ui/shell/ScreenStyle.h"
#include "ui/shell/UnlockSlotPopUp.h"
#include "ui/shell/buttons/DelayedButtonActiver.h"
#include "ui/shell/hud/HudTree.h"

UnlockSlotPopUp& UnlockSlotPopUpBuilder::Build(engine::GameObject& uiRoot) {
    const ScreenStyle& style = ScreenStyle::Instance();
    const auto& p = style.palette;
    const engine::Color white{1, 1, 1, 1};
    engine::GameObject& card = HudTree::PopupCard(uiRoot, "UnlockSlotPopUp", {860, 600});
    // The popup component goes on the card's parent, not on the card itself.
    engine::GameObject& root = *card.parent();
    // Header and price start empty because WriteTexts fills them for the slot being shown; the two
    // button captions are the same for every slot and get their terms here.
    auto& header = HudTree::Label(card, "HeaderText", {0.5f, 1}, {800, 100}, {0, -90}, "", style.type.panelTitle, white);
    auto& price = HudTree::Label(card, "PriceText", {0.5f, 1}, {800, 110}, {0, -250}, "", style.type.panelTitle * 1.2f, p.cash);

    // At x -200 and 200 with a width of 360, the buttons leave a gap of 40 between them.
    const engine::Vector2 size{360, style.sizes.buttonHeight};
    engine::GameObject& cancel = HudTree::ButtonFace(card, "CloseButton", {0.5f, 0}, size, {-200, 110}, "", p.row);
    PanelTree::AddText(PanelTree::Stretched(cancel, "Caption"), "", style.type.button, white).SetTerm("CANCEL");
    engine::GameObject& buy = HudTree::ButtonFace(card, "BuyButton", {0.5f, 0}, size, {200, 110}, "", p.button);
    PanelTree::AddText(PanelTree::Stretched(buy, "Caption"), "", style.type.button, white).SetTerm("UNLOCK");

    // The press that asked for the popup, or a second one right after it, cannot already buy.
    DelayedButtonActiver& delay = HudTree::HoldButtonsWhileOpening(root, {&cancel, &buy});

    auto& popup = root.AddComponent<UnlockSlotPopUp>();
    popup.headerText = &header;
    popup.priceText = &price;
    popup.BuyButton = buy.GetComponent<engine::Button>();
    popup.closeButton = cancel.GetComponent<engine::Button>();
    popup.delayedButtonActiver = &delay;
    return popup;
}
