/*
 * Assembles the store page and the insufficient-funds popup as node trees, then attaches the
 * components that run them and wires up their references. BuildStorePanel makes the tabs, the
 * close button and an empty scrolling content node, and returns a Page that points at it. Header
 * and Next stack parts downwards through the shared cursor. Finish has to come last, since it
 * needs the final cursor and the headers to size the content and to link the tabs to their
 * sections.
 */
#include "store/page/StorePageBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "store/page/AnchorToggle.h"
#include "store/page/InsufficientFundsPopup.h"
#include "store/page/PageAnchorController.h"
#include "store/page/StorePanel.h"
#include "ui/cards/widgets/CardScreenTree.h"
#include "ui/shell/LayoutHelperManager.h"
#include "ui/shell/PanelTree.h"
#include "ui/shell/ScreenStyle.h"
#include "ui/shell/buttons/ActionButtons.h"
#include "ui/shell/buttons/CloseButtons.h"
#include "ui/shell/hud/HudTree.h"

#include <algorithm>

namespace StorePageBuilder {

namespace {

// kPageTop comes to 30 + 96 + 24 = 150, so the page starts 24 units below the tabs.
constexpr float kTabsTop = 30, kTabHeight = 96, kPageTop = kTabsTop + kTabHeight + 24;
// Both arrays are read with the same index, which is also the section number given to Header, so a
// reordering must be made in both and in the sections.
constexpr std::array<const char*, 4> kTabNames = {"Packs Toggle", "Offers Toggle", "Currencies Toggle", "Misc Toggle"};
constexpr std::array<const char*, 4> kTabTerms = {"STORE_TAB_PACKS", "STORE_TAB_OFFERS", "STORE_TAB_CURRENCIES", "STORE_TAB_MISC"};

} // namespace

// The cursor counts downwards as a positive number, while positions below the top anchor are
// negative. With the cursor at 0, a height of 70 and a gap of 24, the node's centre lands at y -35
// and the cursor moves to 94.
engine::GameObject& Page::Next(std::string name, engine::Vector2 size, float gapAfter) {
    engine::GameObject& node = PanelTree::Placed(*content, std::move(name), {0.5f, 1}, size, {0, -cursor - size.y / 2});
    cursor += size.y + gapAfter;
    return node;
}

void Page::Header(int section, const char* term) {
    // The first section starts right at the cursor; later ones get 40 more on top of the gap the
    // previous part left, so 64 in all after a gap of 24. The section must be 0 to 3, because it
    // indexes kTabNames and headers without a check.
    if (section > 0) cursor += kSectionGap;
    const ScreenStyle& style = ScreenStyle::Instance();
    engine::GameObject& header = Next(std::string(kTabNames[static_cast<std::size_t>(section)]) + " Header",
                                      {kPageWidth, kHeaderHeight});
    // The title box is 992 wide with its centre at 20 + 496 = 516, which leaves 20 units free on
    // either side of the 1032-wide header.
    engine::Text& label = HudTree::Label(header, "Title", {0, 0.5f}, {kPageWidth - 40, kHeaderHeight}, {20 + (kPageWidth - 40) / 2, 0},
                                         "", style.type.body, style.palette.gold, engine::TextAlignment::MiddleLeft);
    label.bold = true;
    label.SetTerm(term);
    engine::GameObject& rule = PanelTree::Placed(header, "Rule", {0.5f, 0}, {kPageWidth, 4}, {0, 2});
    PanelTree::AddImage(rule, style.palette.row, false);
    headers[static_cast<std::size_t>(section)] = &header;
}

void Page::Finish() {
    // Room below the last section, so that its header too can reach the top of the view.
    const ScreenStyle& style = ScreenStyle::Instance();
    const float viewHeight = style.frame.referenceResolution.y - style.frame.topBarHeight - kPageTop;
    float lastHeaderTop = 0;
    // Gets a header's top back from its centre: a centre at y -1035 gives 1035 - 35 = 1000.
    // Sections that were given no header are passed over.
    for (engine::GameObject* header : headers)
        if (header) lastHeaderTop = std::max(lastHeaderTop, -header->GetComponent<engine::RectTransform>()->anchoredPosition.y - kHeaderHeight / 2);
    auto* rt = content->GetComponent<engine::RectTransform>();
    // With the last header's top at 1000, a view height of 800 and the cursor at 1300, the content
    // becomes 1800 high and can scroll by exactly 1000. When the last section is taller than the
    // view, the cursor decides instead.
    rt->sizeDelta = {0, std::max(cursor, lastHeaderTop + viewHeight)};
    PageAnchorController* anchors = panel->pageAnchorController.Get();
    // Tabs and headers are paired by index alone, so the toggles must have been added in section
    // order. A tab whose section has no header gets no target here.
    for (std::size_t i = 0; i < headers.size() && anchors && i < anchors->anchorToggles.size(); ++i)
        if (headers[i] && anchors->anchorToggles[i])
            anchors->anchorToggles[i]->targetSectionRect = headers[i]->GetComponent<engine::RectTransform>();
}

Page BuildStorePanel(engine::GameObject& uiRoot) {
    const ScreenStyle& style = ScreenStyle::Instance();
    const auto& p = style.palette;
    // Over the bars, under the pack opening that a purchase starts over it.
    engine::GameObject& root =
        PanelTree::Root(uiRoot, "StorePanel", CardScreenTree::FullScreenOrder() - 10, style.frame.referenceResolution);
    CardScreenTree::Backdrop(root);
    engine::GameObject& frame = CardScreenTree::Content(root);

    // The tabs across the top, the close button at their right.
    engine::GameObject& tabs = PanelTree::Placed(frame, "Tabs", {0, 1}, {4 * 220.0f, kTabHeight},
                                                 {style.frame.sideMargin + 2 * 220.0f, -kTabsTop - kTabHeight / 2});
    auto& anchors = frame.AddComponent<PageAnchorController>();
    for (std::size_t i = 0; i < kTabNames.size(); ++i) {
        // Tabs are 208 wide at steps of 220, with centres at 110, 330, 550 and 770, which leaves
        // 12 units between neighbours.
        engine::GameObject& tab =
            PanelTree::Placed(tabs, kTabNames[i], {0, 0.5f}, {208, kTabHeight}, {110 + 220.0f * static_cast<float>(i), 0});
        PanelTree::AddImage(tab, p.row).sprite = "Rounded";
        // The tab takes the tap itself (it is the first handler on its node); the toggle holds the state.
        auto& anchor = tab.AddComponent<AnchorToggle>();
        auto& toggle = tab.AddComponent<engine::Toggle>();
        engine::Text& label = HudTree::Label(tab, "Label", {0.5f, 0.5f}, {196, kTabHeight - 10}, {}, "", style.type.smallLabel,
                                             p.mutedText);
        label.bold = true;
        label.smallestShrink = style.type.smallestShrink;
        label.SetTerm(kTabTerms[i]);
        anchor.text = &label;
        anchor.toggle = &toggle;
        CardScreenTree::TintWhenOn(toggle, *tab.GetComponent<engine::Image>(), p.button, p.row);
        anchors.anchorToggles.emplace_back(&anchor);
    }
    engine::GameObject& close = HudTree::ButtonFace(frame, "CloseButton", {1, 1}, {96, 96}, {-style.frame.sideMargin - 48, -kTabsTop - kTabHeight / 2}, "X", p.row);
    close.AddComponent<CloseStorePanel_Button>();

    // The page: a masked view that scrolls upright over the sections.
    engine::GameObject& view = PanelTree::Stretched(frame, "ScrollView");
    auto* viewRect = view.GetComponent<engine::RectTransform>();
    // Taking 150 off the height of a stretched node would leave 75 free at both top and bottom;
    // the shift down by 75 below moves all of that room to the top, where the tabs are.
    viewRect->sizeDelta = {-2 * style.frame.sideMargin, -kPageTop};
    viewRect->anchoredPosition = {0, -kPageTop / 2};
    PanelTree::AddImage(view, {0, 0, 0, 0});
    view.AddComponent<engine::Mask>().showMaskGraphic = false;
    auto& scroll = view.AddComponent<engine::ScrollRect>();
    scroll.horizontal = false;
    engine::GameObject& content = view.scene().CreateGameObject("Content", &view);
    auto& contentRect = content.AddComponent<engine::RectTransform>();
    // Anchored across the top edge with the pivot there too, so a growing height extends downwards
    // and parts already placed stay where they are. The height remains zero until Finish sets it.
    contentRect.anchorMin = {0, 1};
    contentRect.anchorMax = {1, 1};
    contentRect.pivot = {0.5f, 1};
    contentRect.sizeDelta = {0, 0};
    auto& layout = content.AddComponent<LayoutHelperManager>();
    layout.dealWithLayoutsManually = true;
    scroll.content = &contentRect;
    anchors.scrollRect = &scroll;
    anchors.pageContentRect = &contentRect;

    auto& panel = root.AddComponent<StorePanel>();
    panel.isPanelFullPanel = true;
    panel.pageAnchorController = &anchors;
    panel.layoutHelperManager = &layout;
    Page page;
    page.panel = &panel;
    page.content = &content;
    return page;
}

InsufficientFundsPopup& BuildInsufficientFundsPopup(engine::GameObject& uiRoot, const engine::camera::RenderTexture& managerView) {
    const ScreenStyle& style = ScreenStyle::Instance();
    const auto& p = style.palette;
    const engine::Color white{1, 1, 1, 1};
    engine::GameObject& card = HudTree::PopupCard(uiRoot, "InsufficientFundsPopup", {900, 700});
    // The popup component and the button hold go on the card's parent, so the whole popup is
    // driven from its root rather than from the card.
    engine::GameObject& root = *card.parent();
    engine::Text& header = HudTree::Label(card, "Header", {0.5f, 1}, {820, 90}, {0, -90}, "", style.type.panelTitle, p.warning);
    header.bold = true;
    header.smallestShrink = style.type.smallestShrink;
    engine::Text& body = HudTree::Label(card, "Body", {0.5f, 1}, {820, 60}, {0, -210}, "", style.type.body, white);
    body.SetTerm("INSUFFICIENT_FUNDS_BODY");
    body.smallestShrink = style.type.smallestShrink;
    // The manager's figure stands in the middle, in the manager's view, the missing currency at its side.
    engine::GameObject& figure = PanelTree::Placed(card, "ManagerView", {0.5f, 0.5f}, {220, 220}, {0, -40});
    auto& view = figure.AddComponent<engine::RawImage>();
    // The address is taken here, so the texture must outlive the popup.
    view.texture = &managerView;
    view.raycastTarget = false;
    // The figure reaches 110 right of the centre and this box starts at 230 - 80 = 150, so 40
    // units stay free between them.
    engine::Text& icon = HudTree::Label(card, "Icon", {0.5f, 0.5f}, {160, 160}, {230, -40}, "", 120, white);

    engine::GameObject& toStore = HudTree::TermButtonFace(card, "GoToStoreButton", {0.5f, 0}, {560, style.sizes.buttonHeight},
                                                         {0, 110}, "GO_TO_STORE", p.button);
    engine::GameObject& close = HudTree::ButtonFace(card, "CloseButton", {1, 1}, {90, 90}, {-60, -60}, "X", p.row);

    auto& popup = root.AddComponent<InsufficientFundsPopup>();
    popup.headerText = &header;
    popup.currencyIconText = &icon;
    popup.openStorePanelForInsufficientFundsButton = &toStore.AddComponent<OpenStorePanelForInsufficientFunds_Button>();
    popup.closeInsufficientFundsPopupButton = &close.AddComponent<CloseInsufficientFundsPopup_Button>();
    popup.delayedButtonActiver = &HudTree::HoldButtonsWhileOpening(root, {&toStore, &close});
    return popup;
}

} // namespace StorePageBuilder
