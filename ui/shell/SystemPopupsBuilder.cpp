#include "ui/shell/SystemPopupsBuilder.h"

#include "core/bootstrap/ReferenceManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "ui/shell/AssignedToXPopup.h"
#include "ui/shell/NewCourtAvailablePopup.h"
#include "ui/shell/PopupCard.h"
#include "ui/shell/QuitPopup.h"
#include "ui/shell/ScreenStyle.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/buttons/ActionButtons.h"
#include "ui/shell/buttons/CloseButtons.h"
#include "ui/shell/buttons/PanelAction_Button.h"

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

} // namespace

void SystemPopupsBuilder::Build(engine::GameObject& ui, UIManager& uiManager) {
    auto& quit = BuildQuit(ui);
    auto& newCourt = BuildNewCourt(ui);
    auto& toCourt = BuildAssignedTo<AssignedToCourtPopup>(ui, "AssignedToCourtPopup", "ASSIGNED_TO_COURT_TITLE");
    auto& toSlot = BuildAssignedTo<AssignedToSlotPopup>(ui, "AssignedToSlotPopup", "ASSIGNED_TO_SLOT_TITLE");
    uiManager.ProvideStep("QuitPopup::Init", [&quit](ReferenceManager&) { quit.Init(); });
    uiManager.ProvideStep("NewCourtAvailablePopup::Init", [&newCourt](ReferenceManager&) { newCourt.Init(); });
    uiManager.ProvideStep("AssignedToCourtPopup::Init", [&toCourt](ReferenceManager&) { toCourt.Init(); });
    uiManager.ProvideStep("AssignedToSlotPopup::Init", [&toSlot](ReferenceManager&) { toSlot.Init(); });
    uiManager.ProvideTick("NewCourtAvailablePopup", [&newCourt](float dt) { newCourt.Tick(dt); });
}
