/*
 * Puts together the consent, withdrawal and rate-us popups from code: a card, its texts and
 * controls, then the panel component that acts on them. The builders hand the panel pointers to
 * its controls and connect clicks and toggle changes to its methods through handles. Build then
 * registers one start-up step for each panel, which is where the panel receives the
 * ReferenceManager, so nothing here may count on an initialised panel.
 */
#include "services/ServicesPopupsBuilder.h"

#include "core/bootstrap/ReferenceManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "services/ConsentPanels.h"
#include "services/RateUsPanel.h"
#include "ui/shell/PanelTree.h"
#include "ui/shell/PopupCard.h"
#include "ui/shell/ScreenStyle.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/buttons/PanelAction_Button.h"

namespace {

// One shared height keeps the closing buttons of the three cards in line.
constexpr float kButtonsFromBottom = 110;

// Connects a click to a panel method that takes no arguments. The button holds a handle and not a
// reference, so a click that comes after the panel is destroyed does nothing.
template <typename Panel>
void Bind(engine::GameObject& button, Panel& panel, void (Panel::*operation)()) {
    button.AddComponent<PanelAction_Button>().Bind([target = engine::Handle<Panel>(&panel), operation] {
        if (Panel* p = target.Get()) (p->*operation)();
    });
}

// The two document buttons sit side by side at x -220 and 220, apart from the wide Continue
// button, so reading a document and giving consent stay separate actions.
ConsentPanel& BuildConsent(engine::GameObject& ui) {
    const auto parts = PopupCard::Build(ui, "ConsentPanel", {960, 1040}, "CONSENT_TITLE");
    PopupCard::Body(parts.card, "Info", 270, "CONSENT_INFO", 220);
    auto privacy = PopupCard::Button(parts.card, "PrivacyPolicyButton", "PRIVACY_POLICY", {-220, 560}, false);
    auto terms = PopupCard::Button(parts.card, "TermsOfUseButton", "TERMS_OF_USE", {220, 560}, false);
    engine::Toggle& confirm = PopupCard::CheckBox(parts.card, "ConfirmToggle", 640, "CONSENT_CONFIRM");
    auto proceed = PopupCard::Button(parts.card, "ContinueButton", "CONTINUE", {0, kButtonsFromBottom}, true, 560);
    // The component goes on the popup's root, not on the card, and comes after the controls
    // because it is given pointers to them.
    auto& panel = parts.root.AddComponent<ConsentPanel>();
    panel.confirmToggle = &confirm;
    panel.continueButton = proceed.node.GetComponent<engine::Button>();
    // The toggle passes its new value along, which Bind cannot carry, so this listener is written
    // out. It guards against a destroyed panel in the same way.
    confirm.onValueChanged.AddListener([target = engine::Handle<ConsentPanel>(&panel)](bool on) {
        if (ConsentPanel* p = target.Get()) p->OnConfirmToggleValueChanged(on);
    });
    Bind(proceed.node, panel, &ConsentPanel::OnClickContinue);
    Bind(privacy.node, panel, &ConsentPanel::OnClickPrivacyPolicy);
    Bind(terms.node, panel, &ConsentPanel::OnClickTermsOfUse);
    return panel;
}

// Same shape as the consent card, but here the toggle and the Withdraw button are the pair the
// panel controls, and Cancel leaves without touching either.
WithdrawConsentPanel& BuildWithdraw(engine::GameObject& ui) {
    const auto parts = PopupCard::Build(ui, "WithdrawConsentPanel", {960, 760}, "WITHDRAW_CONSENT_TITLE");
    PopupCard::Body(parts.card, "Info", 235, "WITHDRAW_CONSENT_INFO", 150);
    engine::Toggle& confirm = PopupCard::CheckBox(parts.card, "WithdrawToggle", 380, "WITHDRAW_CONSENT_CONFIRM");
    auto cancel = PopupCard::Button(parts.card, "CancelButton", "CANCEL", {-220, kButtonsFromBottom}, false);
    auto withdraw = PopupCard::Button(parts.card, "WithdrawButton", "WITHDRAW", {220, kButtonsFromBottom}, true);
    auto& panel = parts.root.AddComponent<WithdrawConsentPanel>();
    panel.withdrawToggle = &confirm;
    panel.withdrawButton = withdraw.node.GetComponent<engine::Button>();
    confirm.onValueChanged.AddListener([target = engine::Handle<WithdrawConsentPanel>(&panel)](bool on) {
        if (WithdrawConsentPanel* p = target.Get()) p->OnWithdrawToggleValueChanged(on);
    });
    Bind(withdraw.node, panel, &WithdrawConsentPanel::OnClickWithdraw);
    // Cancel runs the back button's handler, so both ways out of the popup behave alike.
    Bind(cancel.node, panel, &WithdrawConsentPanel::OnAndroidBackButtonClicked);
    return panel;
}

RateUsPanel& BuildRateUs(engine::GameObject& ui) {
    const ScreenStyle& style = ScreenStyle::Instance();
    const auto parts = PopupCard::Build(ui, "RateUsPanel", {920, 660}, "RATE_US_TITLE");
    // The message and both button captions start empty; the panel gets pointers to these texts
    // further down.
    auto& info = PopupCard::Body(parts.card, "Info", 220, "", 90);
    engine::GameObject& stars = PanelTree::Placed(parts.card, "Stars", {0.5f, 1}, {600, 100}, {0, -340});
    // The stars sit at 0.1, 0.3, 0.5, 0.7 and 0.9 of the 600 wide strip, so they are 120 apart
    // and, at 84 wide, leave gaps of 36.
    for (int i = 0; i < 5; ++i)
        PanelTree::AddImage(PanelTree::Placed(stars, "Star" + std::to_string(i + 1), {0.1f + 0.2f * i, 0.5f}, {84, 84}),
                            style.palette.gold, false)
            .sprite = "Rounded";
    auto no = PopupCard::Button(parts.card, "NoButton", "", {-220, kButtonsFromBottom}, false);
    auto yes = PopupCard::Button(parts.card, "YesButton", "", {220, kButtonsFromBottom}, true);
    // The manager, drawn half-body, leans over the card's top edge.
    auto& manager = PanelTree::Placed(parts.card, "ManagerView", {0.5f, 1}, {300, 300}, {0, 150}).AddComponent<engine::RawImage>();
    // The picture overlaps the card, so it must not catch clicks meant for what lies under it.
    manager.raycastTarget = false;
    auto& panel = parts.root.AddComponent<RateUsPanel>();
    panel.managerView = &manager;
    panel.infoText = &info;
    panel.starPanel = &stars;
    panel.noButtonText = &no.caption;
    panel.yesButtonText = &yes.caption;
    Bind(no.node, panel, &RateUsPanel::OnClickNo);
    Bind(yes.node, panel, &RateUsPanel::OnClickYes);
    return panel;
}

} // namespace

void ServicesPopupsBuilder::Build(engine::GameObject& ui, UIManager& uiManager) {
    auto& consent = BuildConsent(ui);
    auto& withdraw = BuildWithdraw(ui);
    auto& rateUs = BuildRateUs(ui);
    // The three steps hold plain references, so the panels must still exist when the UI manager
    // runs them. The step names are the keys by which they are provided.
    uiManager.ProvideStep("ConsentPanel::Init", [&consent](ReferenceManager& r) { consent.Init(r); });
    uiManager.ProvideStep("WithdrawConsentPanel::Init", [&withdraw](ReferenceManager& r) { withdraw.Init(r); });
    uiManager.ProvideStep("RateUsPanel::Init", [&rateUs](ReferenceManager& r) { rateUs.Init(r); });
}
