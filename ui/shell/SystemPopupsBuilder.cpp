#include "ui/shell/SystemPopupsBuilder.h"

#include "core/bootstrap/ReferenceManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/shell/AssignToSlotPanel.h"
#include "ui/shell/AssignedToXPopup.h"
#include "ui/shell/NewCourtAvailablePopup.h"
#include "ui/shell/PanelTree.h"
#include "ui/shell/PopupCard.h"
#include "ui/shell/QuitPopup.h"
#include "ui/shell/ScreenStyle.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/buttons/ActionButtons.h"
#include "ui/shell/buttons/CloseButtons.h"
#include "ui/shell/buttons/PanelAction_Button.h"
#include "ui/shell/hud/HudTree.h"

namespace {

constexpr engine::Vector2 kCardSize{920, 620};
constexpr float kButtonsFromBottom = 110;

// Two buttons side by side, the primary one on the right.
constexpr engine::Vector2 kLeft{-220, kButtonsFromBottom};
constexpr engine::Vector2 kRight{220, kButtonsFromBottom};

template <typename Popup>
void BindClose(engine::GameObject& button, Popup& popup) {
    button.AddComponent<PanelAction_Button>().Bind([target = engine::Handle<Popup>(&popup)] {
        if (Popup* p = target.Get(); p && p->IsOpen) p->ClosePanel();
    });
}

QuitPopup& BuildQuit(engine::GameObject& ui) {
    const auto parts = PopupCard::Build(ui, "QuitPopup", kCardSize, "QUIT_TITLE");
    PopupCard::Body(parts.card, "Info", 230, "QUIT_INFO");
    auto no = PopupCard::Button(parts.card, "NoButton", "NO", kLeft, false);
    auto yes = PopupCard::Button(parts.card, "YesButton", "YES", kRight, true);
    no.node.AddComponent<QuitNo_Button>();
    yes.node.AddComponent<QuitYes_Button>();
    return parts.root.AddComponent<QuitPopup>();
}

NewCourtAvailablePopup& BuildNewCourt(engine::GameObject& ui) {
    const ScreenStyle& style = ScreenStyle::Instance();
    const auto parts = PopupCard::Build(ui, "NewCourtAvailablePopup", kCardSize, "NEW_COURT_AVAILABLE");
    auto& name = PopupCard::Body(parts.card, "CourtName", 220, "", 90);
    name.fontSize = style.type.panelTitle;
    name.color = {1, 1, 1, 1};
    auto& price = PopupCard::Body(parts.card, "CourtPrice", 320, "", 80);
    price.color = style.palette.cash;
    auto later = PopupCard::Button(parts.card, "LaterButton", "MAYBE_LATER", kLeft, false);
    auto buy = PopupCard::Button(parts.card, "BuyButton", "BUY", kRight, true);
    auto& popup = parts.root.AddComponent<NewCourtAvailablePopup>();
    popup.courtNameText = &name;
    popup.courtPriceText = &price;
    BindClose(later.node, popup);
    buy.node.AddComponent<PanelAction_Button>().Bind([target = engine::Handle<NewCourtAvailablePopup>(&popup)] {
        if (NewCourtAvailablePopup* p = target.Get()) p->BuyCourt();
    });
    return popup;
}

template <typename Popup>
Popup& BuildAssignedTo(engine::GameObject& ui, const char* name, const char* titleTerm) {
    const auto parts = PopupCard::Build(ui, name, kCardSize, titleTerm);
    auto& info = PopupCard::Body(parts.card, "Info", 230, "");
    PopupCard::Body(parts.card, "Question", 330, "ASSIGNED_TO_QUESTION");
    auto cancel = PopupCard::Button(parts.card, "CancelButton", "CANCEL", kLeft, false);
    auto assign = PopupCard::Button(parts.card, "AssignButton", "MOVE_HERE", kRight, true);
    auto& popup = parts.root.AddComponent<Popup>();
    popup.infoText = &info;
    BindClose(cancel.node, popup);
    assign.node.AddComponent<PanelAction_Button>().Bind([target = engine::Handle<Popup>(&popup)] {
        if (Popup* p = target.Get()) p->OnClickAssignButton();
    });
    return popup;
}

// A banner along the bottom, where the bars are closed while a player is placed, over the court so
// that the slot markers stay free to tap.
AssignToSlotPanel& BuildAssignToSlot(engine::GameObject& ui) {
    const ScreenStyle& style = ScreenStyle::Instance();
    engine::GameObject& root =
        PanelTree::Root(ui, "AssignToSlotPanel", style.sortingOrders.bars + 1, style.frame.referenceResolution);
    const engine::Vector2 size{style.frame.referenceResolution.x - 2 * style.frame.sideMargin, 300};
    engine::GameObject& banner =
        PanelTree::Placed(root, "Banner", {0.5f, 0}, size, {0, style.frame.edgeMargin + size.y / 2});
    PanelTree::AddImage(banner, style.palette.panel).sprite = "Rounded";
    auto& info = HudTree::Label(banner, "Info", {0.5f, 1}, {size.x - 60, 90}, {0, -70}, "", style.type.body,
                                style.palette.buttonText);
    info.SetTerm("ASSIGN_TO_SLOT_INFO");
    info.smallestShrink = style.type.smallestShrink;
    PopupCard::Button(banner, "CancelButton", "CANCEL", {0, 90}, false).node.AddComponent<CloseAssignToSlotPanel_Button>();
    auto& panel = root.AddComponent<AssignToSlotPanel>();
    panel.queueType = QueueType::Main;
    return panel;
}

} // namespace

void SystemPopupsBuilder::Build(engine::GameObject& ui, UIManager& uiManager) {
    auto& quit = BuildQuit(ui);
    auto& newCourt = BuildNewCourt(ui);
    auto& toCourt = BuildAssignedTo<AssignedToCourtPopup>(ui, "AssignedToCourtPopup", "ASSIGNED_TO_COURT_TITLE");
    auto& toSlot = BuildAssignedTo<AssignedToSlotPopup>(ui, "AssignedToSlotPopup", "ASSIGNED_TO_SLOT_TITLE");
    BuildAssignToSlot(ui);
    uiManager.ProvideStep("QuitPopup::Init", [&quit](ReferenceManager&) { quit.Init(); });
    uiManager.ProvideStep("NewCourtAvailablePopup::Init", [&newCourt](ReferenceManager&) { newCourt.Init(); });
    uiManager.ProvideStep("AssignedToCourtPopup::Init", [&toCourt](ReferenceManager&) { toCourt.Init(); });
    uiManager.ProvideStep("AssignedToSlotPopup::Init", [&toSlot](ReferenceManager&) { toSlot.Init(); });
    uiManager.ProvideTick("NewCourtAvailablePopup", [&newCourt](float dt) { newCourt.Tick(dt); });
}
