/*
 * Assembles the popup's node tree, then adds the components and wires them to each other. The
 * order matters in the second half: the panel is added once its texts and views exist, and the
 * button components come after the panel because the free claim stores its address. Nothing is
 * shown here; texts that depend on the absence stay empty until the panel writes them on opening.
 */
#include "ui/shell/OfflineEarningsPanelBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "ui/shell/OfflineEarningsButtons.h"
#include "ui/shell/OfflineEarningsPanel.h"
#include "ui/shell/PanelTree.h"
#include "ui/shell/ScreenStyle.h"
#include "ui/shell/buttons/DelayedButtonActiver.h"
#include "ui/shell/hud/HudTree.h"
#include "ui/shell/widgets/MissOutTextUI.h"
#include "ui/shell/buttons/RewardedButtonFace.h"

OfflineEarningsPanel& OfflineEarningsPanelBuilder::Build(engine::GameObject& uiRoot) {
    const ScreenStyle& style = ScreenStyle::Instance();
    const auto& p = style.palette;
    const engine::Color white{1, 1, 1, 1};
    engine::GameObject& card = HudTree::PopupCard(uiRoot, "OfflineEarningsPanel", {920, 940});
    // PopupCard returns the card; its parent is the popup's root, which carries the panel
    // component and the manager view.
    engine::GameObject& root = *card.parent();
    // The manager stands over the card, drawn by the 3D view the panel asks for.
    engine::GameObject& manager = PanelTree::Placed(root, "ManagerView", {0.5f, 0.5f}, {320, 320}, {0, 640});
    auto& managerView = manager.AddComponent<engine::RawImage>();
    // A picture only, so it must not take presses.
    managerView.raycastTarget = false;

    HudTree::Label(card, "Title", {0.5f, 1}, {860, 90}, {0, -80}, "", style.type.panelTitle, white)
        .SetTerm("OFFLINE_EARNINGS");
    auto& money = HudTree::Label(card, "MoneyText", {0.5f, 1}, {860, 110}, {0, -230}, "", style.type.panelTitle * 1.4f, p.cash);
    auto& time = HudTree::Label(card, "OfflineTimeText", {0.5f, 1}, {860, 60}, {0, -340}, "", style.type.body, p.mutedText);
    engine::GameObject& extra = PanelTree::Placed(card, "ExtraCash", {0.5f, 1}, {860, 60}, {0, -420});
    auto& extraText = PanelTree::AddText(extra, "", style.type.body, p.cash);
    auto& info = HudTree::Label(card, "ManagerInfoText", {0.5f, 1}, {800, 120}, {0, -520}, "", style.type.smallLabel,
                                p.mutedText);

    // At 380 wide and 200 either side of the middle, the buttons span -390 to -10 and 10 to 390: a
    // gap of 20, inside the card's half width of 460.
    const engine::Vector2 size{380, style.sizes.buttonHeight};
    engine::GameObject& claim = HudTree::ButtonFace(card, "ClaimButton", {0.5f, 0}, size, {-200, 110}, "", p.row);
    PanelTree::AddText(PanelTree::Stretched(claim, "Caption"), "", style.type.button, white).SetTerm("CLAIM");
    engine::GameObject& twice = HudTree::ButtonFace(card, "DoubleClaimButton", {0.5f, 0}, size, {200, 110}, "", p.button);
    PanelTree::AddText(PanelTree::Stretched(twice, "Caption"), "", style.type.button, white).SetTerm("CLAIM_X2");
    // Shares the claim button's x of -200 and its width, so the countdown sits under the button it
    // holds back.
    auto& missOutText = HudTree::Label(card, "MissOutText", {0.5f, 0}, {380, 44}, {-200, 25}, "", style.type.smallLabel,
                                       p.mutedText);
    auto& missOut = missOutText.gameObject().AddComponent<MissOutTextUI>();
    missOut.textField = &missOutText;
    // The countdown governs the free claim only; the double claim is not tied to it.
    missOut.buttonToEnable = claim.GetComponent<engine::Button>();

    // The claims wait for the opening to end, so that a press meant for the court behind cannot claim.
    // The wait switches the buttons off rather than greying them: the free claim's interactable flag
    // belongs to its miss-out countdown, the double claim's to its rewarded button.
    DelayedButtonActiver& delay = HudTree::HoldButtonsWhileOpening(root, {&claim, &twice});

    auto& panel = root.AddComponent<OfflineEarningsPanel>();
    panel.moneyText = &money;
    panel.offlineTimeText = &time;
    panel.managerInfoText = &info;
    panel.extraCash = &extra;
    panel.managerView = &managerView;
    panel.extraCashText = &extraText;
    panel.backgroundColor = p.backdrop;
    panel.delayedButtonActiver = &delay;
    panel.missOutTextUI = &missOut;
    claim.AddComponent<ClaimOfflineEarnings_Button>().panel = &panel;
    panel.doubleClaimButton = &twice.AddComponent<RewardedButton>();
    // Works on the RewardedButton, so that component has to be added and stored in the handle
    // first.
    RewardedButtonFace::AddVideoIcon(twice, *panel.doubleClaimButton.Get());
    return panel;
}
