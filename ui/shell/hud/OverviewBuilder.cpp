/*
 * Creates the overview's interface objects in code and wires their components together. Build
 * makes the bottom bar first, with its figures, part rows and court arrows, then the slot popup,
 * the unlock tooltip and the holder of the slot markers. Texts that depend on the court are left
 * empty, and the components that receive pointers to them are handed out through Parts. Size and
 * colour largely come from ScreenStyle, while offsets inside the bar and boxes are written out
 * here.
 */
#include "ui/shell/hud/OverviewBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/shell/PanelTree.h"
#include "ui/shell/ScreenStyle.h"
#include "ui/shell/buttons/CourtUpgrade_Button.h"
#include "ui/shell/hud/AsyncImageSpriteSetter.h"
#include "ui/shell/hud/CourtPartRow.h"
#include "ui/shell/hud/HudTree.h"
#include "ui/shell/hud/OverviewCourtSwitchController.h"
#include "ui/shell/hud/OverviewLowerNavigationPanel.h"
#include "ui/shell/hud/OverviewSlotPopups.h"
#include "ui/shell/hud/OverviewSlotsUI.h"
#include "ui/shell/hud/OverviewSwitchButtons.h"

namespace {

using engine::TextAlignment;

// What sets one part row apart from the others: the upgrade it drives, its node name and the text
// term of its caption.
struct PartLook {
    MapUpgradeType type;
    const char* name;
    const char* caption;
};

// Builds one column of the bar from the top down: caption, level, progress bar and upgrade button.
// The x is the column's centre, measured from the bar's left edge. The returned pair points to
// components on the new objects, for the panel to keep.
OverviewLowerNavigationPanel::PartRow BuildPartRow(engine::GameObject& bar, const PartLook& look, float x, float width) {
    const ScreenStyle& style = ScreenStyle::Instance();
    const auto& p = style.palette;
    const engine::Color white{1, 1, 1, 1};
    engine::GameObject& column = PanelTree::Placed(bar, look.name, {0, 0}, {width, 200}, {x, 130});
    PanelTree::AddImage(column, p.row, false).sprite = "Rounded";
    HudTree::Label(column, "Caption", {0.5f, 1}, {width - 20, 40}, {0, -26}, "", style.type.smallLabel, p.mutedText)
        .SetTerm(look.caption);
    auto& level = HudTree::Label(column, "LevelText", {0.5f, 1}, {width - 20, 44}, {0, -64}, "", style.type.body, white);
    engine::GameObject& back = PanelTree::Placed(column, "Progress", {0.5f, 1}, {width - 40, 12}, {0, -98});
    PanelTree::AddImage(back, p.panel, false);
    // The fill is stretched over the whole track; its image goes to CourtPartRow below as the
    // progress display.
    engine::Image& fill = PanelTree::AddImage(PanelTree::Stretched(back, "Fill"), p.xp, false);

    engine::GameObject& face = HudTree::ButtonFace(column, "UpgradeButton", {0.5f, 0}, {width - 24, 76}, {0, 46}, "", p.button);
    auto& button = CourtUpgrade_Button::AddTo(face, look.type);

    // The row and its button must get the same part type, or the level shown would belong to a
    // different part than the one being upgraded.
    auto& row = column.AddComponent<CourtPartRow>();
    row.part = look.type;
    row.levelText = &level;
    row.progressFill = &fill;
    return {&row, &button};
}

// A popup root over the screen with its box as first child, hidden until opened.
engine::GameObject& PopupBox(engine::GameObject& uiRoot, const char* name, engine::Vector2 size) {
    const ScreenStyle& style = ScreenStyle::Instance();
    engine::GameObject& root = PanelTree::Root(uiRoot, name, style.sortingOrders.popups, style.frame.referenceResolution);
    engine::GameObject& box = PanelTree::Placed(root, "Box", {0.5f, 0.5f}, size);
    PanelTree::AddImage(box, style.palette.panel).sprite = "Rounded";
    // Returns the root and not the box, because the popup's component goes on the root; callers
    // look the box up by the name "Box", so that name must stay.
    return root;
}

} // namespace

namespace OverviewBuilder {

Parts Build(engine::GameObject& uiRoot) {
    const ScreenStyle& style = ScreenStyle::Instance();
    const auto& f = style.frame;
    const auto& p = style.palette;
    const engine::Color white{1, 1, 1, 1};
    Parts parts;

    engine::GameObject& root =
        PanelTree::Root(uiRoot, "OverviewLowerNavigationPanel", style.sortingOrders.bars, f.referenceResolution);
    // The bar takes the height of the slot buttons and the navigation row together, so it fills
    // the strip both occupy in the court view.
    const float height = f.slotButtonsHeight + f.lowerNavigationHeight;
    engine::GameObject& bar = HudTree::Band(root, "Bar", false, height, 0);
    PanelTree::AddImage(PanelTree::Stretched(bar, "Background"), p.panel);

    // The court's icon, loaded from the court's data when the bar fills; the name beside it.
    engine::GameObject& icon = PanelTree::Placed(bar, "CourtIcon", {0, 1}, {52, 52}, {f.sideMargin + 26, -36});
    auto& iconImage = PanelTree::AddImage(icon, p.row, false);
    iconImage.sprite = "Rounded";
    auto& iconSetter = icon.AddComponent<AsyncImageSpriteSetter>();
    // The setter needs its target image, and the rounded shape is what the icon shows until a
    // court picture is set.
    iconSetter.image = &iconImage;
    // The label is 270 wide and centred 135 past its left edge, which puts that edge 64 from the
    // margin, 12 beyond the 52 wide icon.
    auto& name = HudTree::Label(bar, "CourtName", {0, 1}, {270, 56}, {f.sideMargin + 64 + 135, -36}, "", style.type.body,
                                white, TextAlignment::MiddleLeft);
    auto& profit = HudTree::Label(bar, "ProfitText", {0.5f, 1}, {360, 56}, {0, -36}, "", style.type.body, p.cash);
    auto& multiplier = HudTree::Label(bar, "MultiplierText", {1, 1}, {120, 56}, {-f.sideMargin - 60, -36}, "",
                                      style.type.body, p.gold, TextAlignment::MiddleRight);
    // Centred 235 in from the right margin and 150 wide, the badge ends 160 from it, which leaves
    // 40 before the 120 wide multiplier text.
    engine::GameObject& best = PanelTree::Placed(bar, "MostProfitable", {1, 1}, {150, 40}, {-f.sideMargin - 235, -36});
    PanelTree::AddImage(best, p.gold, false).sprite = "Rounded";
    auto& bestText = PanelTree::AddText(PanelTree::Stretched(best, "Text"), "", style.type.badge, {0, 0, 0, 1});
    bestText.SetTerm("BEST_BADGE");

    auto& panel = root.AddComponent<OverviewLowerNavigationPanel>();
    // The panel finds nothing by itself here: each text and image it fills is handed over, so a
    // new figure in the bar needs a matching assignment.
    panel.courtImage = &iconSetter;
    panel.courtNameText = &name;
    panel.profitText = &profit;
    panel.multiplierText = &multiplier;
    panel.profitableText = &bestText;
    panel.profitableBackgroundImage = &best;

    // Three part rows, then the way back to the court view.
    const float gap = 16;
    const float back = 190;
    // Three gaps are taken off: two between the rows and one before the back button. With a screen
    // width of 1080 and a margin of 40, say, each row is (1080 - 80 - 190 - 48) / 3 = 254 wide,
    // with centres at 167, 437 and 707. The last row then ends at 834, and the button starts 16
    // further on, at 850.
    const float width = (f.referenceResolution.x - 2 * f.sideMargin - back - 3 * gap) / 3;
    // This order is both the order on screen from left to right and the order of the panel's
    // parts.
    const PartLook looks[] = {{MapUpgradeType::FLOOR, "Floor", "FLOOR"},
                              {MapUpgradeType::SPECTATOR, "Spectators", "SEATS"},
                              {MapUpgradeType::HOOP, "Hoop", "HOOP"}};
    for (int i = 0; i < 3; ++i)
        panel.parts.push_back(BuildPartRow(bar, looks[i], f.sideMargin + width / 2 + i * (width + gap), width));
    HudTree::TermButtonFace(bar, "GameViewButton", {1, 0}, {back, 200}, {-f.sideMargin - back / 2, 130}, "COURT", p.button)
        .AddComponent<SwitchToGameView_Button>();

    // The court arrows sit on the bar's top edge, at the sides of the court.
    auto& controller = root.AddComponent<OverviewCourtSwitchController>();
    // The arrows hang on the root, not the bar, so their height is counted from the bottom of the
    // screen and has to include the bar's. Half of 110 is added to the margin so that the outer
    // edge meets it.
    controller.leftBtn = HudTree::TermButtonFace(root, "LeftArrow", {0, 0}, {110, 110}, {f.sideMargin + 55, height + 90}, "PREVIOUS_ARROW",
                                             p.row)
                             .GetComponent<engine::Button>();
    controller.rightBtn = HudTree::TermButtonFace(root, "RightArrow", {1, 0}, {110, 110},
                                              {-f.sideMargin - 55, height + 90}, "NEXT_ARROW", p.row)
                              .GetComponent<engine::Button>();
    parts.bar = &panel;
    parts.courtSwitch = &controller;

    // Square, so that its pointer, turned to whichever side the popup takes, sits on that edge.
    engine::GameObject& popupRoot = PopupBox(uiRoot, "OverviewSlotPopUpUI", {400, 400});
    engine::GameObject& box = *popupRoot.Find("Box");
    auto& popup = popupRoot.AddComponent<OverviewSlotPopUpUI>();
    engine::GameObject& pointer = PanelTree::Stretched(box, "Pointer");
    engine::GameObject& point = PanelTree::Placed(pointer, "Tip", {0, 0.5f}, {56, 56});
    // Turned by 45 degrees, the 56 wide square reaches about 40 out from its centre, so that much
    // of the point shows beyond the box.
    point.GetComponent<engine::RectTransform>()->SetRotationZ(45); // a diamond half out of the edge: a point
    PanelTree::AddImage(point, style.palette.panel, false);
    // The popup gets the stretched parent and not the tip: turning the parent about the box's
    // centre carries the tip from the left edge to another one.
    popup.bgImage = &pointer;
    auto button = [&](const char* nodeName, const char* caption, float x, float y) {
        return HudTree::TermButtonFace(box, nodeName, {0.5f, 0.5f}, {170, 100}, {x, y}, caption, p.button)
            .GetComponent<engine::Button>();
    };
    // Assign and swap share one place, so only one of them can be shown at a time.
    popup.assignButton = button("AssignButton", "ASSIGN", -95, 70);
    popup.swapPlayerButton = button("SwapButton", "SWAP", -95, 70);
    popup.detailsButton = button("DetailsButton", "DETAILS", 95, 70);
    popup.compareButton = button("CompareButton", "COMPARE", 0, -70);
    parts.slotPopup = &popup;

    engine::GameObject& tipRoot = PopupBox(uiRoot, "OverviewSlotUnlockInfoPanel", {460, 100});
    auto& tip = tipRoot.AddComponent<OverviewSlotUnlockInfoPanel>();
    tip.tooltipLocalize = &PanelTree::AddText(PanelTree::Stretched(*tipRoot.Find("Box"), "Text"), "",
                                              style.type.smallLabel, white);
    // Takes no presses: the marker under it stays tappable.
    tipRoot.Find("Box")->GetComponent<engine::Image>()->raycastTarget = false;
    parts.unlockTooltip = &tip;

    // The marker holder has no canvas root or box of its own; it is a bare object under the
    // interface root that carries the component.
    parts.slots = &uiRoot.scene().CreateGameObject("OverviewSlotsUI", &uiRoot).AddComponent<OverviewSlotsUI>();
    return parts;
}

} // namespace OverviewBuilder
