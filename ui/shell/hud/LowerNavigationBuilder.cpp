/*
 * Builds the bottom of the HUD on one root: a band of player slots standing on a band of
 * navigation buttons. Build works out one column width for both rows, has BuildSlotButton make the
 * slots, and collects them for the PlayerLowerNavigationPanel. A slot is a tree of nodes whose
 * parts are handed to its PlayerButton_Small, with most indicators built inactive until the state
 * calls for them. BuildArrowBadge serves both the slots and the court upgrade button.
 */
#include "ui/shell/hud/LowerNavigationBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/shell/PanelTree.h"
#include "ui/shell/ScreenStyle.h"
#include "ui/shell/buttons/ActionButtons.h"
#include "ui/shell/buttons/OpenCourtsPanel_Button.h"
#include "ui/shell/hud/HudTree.h"
#include "ui/shell/hud/OverviewSwitchButtons.h"
#include "ui/shell/hud/PlayerButton.h"
#include "ui/shell/hud/PlayerLowerNavigationPanel.h"
#include "ui/shell/hud/PlayerUpgradeNotificationController.h"
#include "ui/shell/hud/UpgradeNotification.h"

#include <string>

namespace {

// Also the number of navigation columns: Build places its buttons in columns 0 to 4 with the same
// width and gap.
constexpr int kSlots = 5;
constexpr float kGap = 16;

// Hands the node back so that a part can be created and switched off in one expression.
engine::GameObject& Inactive(engine::GameObject& node) {
    node.SetActive(false);
    return node;
}

// A node as large as its parent plus margin on every side.
engine::GameObject& Around(engine::GameObject& parent, std::string name, float margin) {
    engine::GameObject& node = PanelTree::Stretched(parent, std::move(name));
    // On a stretched node sizeDelta is added to the parent's size, so a margin of 8 makes it 16
    // units wider and higher, half of that on each side.
    node.GetComponent<engine::RectTransform>()->sizeDelta = {2 * margin, 2 * margin};
    return node;
}

// Three arrows at a button's top left, lit one by one as the cash covers more upgrade steps.
template <typename Badge>
Badge& BuildArrowBadge(engine::GameObject& button, engine::Image& face) {
    // Badge can be any component with arrows, buttonImage and glareMaterial. The caller keeps the
    // returned reference to set what differs, such as the notification type.
    const ScreenStyle& style = ScreenStyle::Instance();
    engine::GameObject& node = PanelTree::Placed(button, "UpgradeArrows", {0, 1}, {40, 120}, {30, -70});
    auto& badge = node.AddComponent<Badge>();
    // Stacked upward, the lowest lit first; each a square on its corner.
    for (int i = 0; i < 3; ++i) {
        engine::GameObject& arrow =
            PanelTree::Placed(node, "Arrow" + std::to_string(i + 1), {0.5f, 0}, {24, 24}, {0, 20 + 36.0f * i});
        // Turned by 45 degrees, a 24-unit square is about 34 units high. The centres at 20, 56 and
        // 92 are 36 apart, so neighbours stay just clear of each other within the 120-unit node.
        arrow.GetComponent<engine::RectTransform>()->SetRotationZ(45);
        PanelTree::AddImage(arrow, style.palette.cash, false);
        badge.arrows.push_back(&arrow);
    }
    badge.buttonImage = &face;
    badge.glareMaterial = "Glare";
    return badge;
}

PlayerButton_Small& BuildSlotButton(engine::GameObject& row, int index, float width, float height) {
    const ScreenStyle& style = ScreenStyle::Instance();
    const auto& p = style.palette;
    const engine::Color white{1, 1, 1, 1};
    // The centre of the column. With a margin of 20 and a width of 190, slot 0 is at 115 and slot
    // 1 at 115 + 206 = 321.
    const float x = style.frame.sideMargin + width / 2 + index * (width + kGap);
    engine::GameObject& node = PanelTree::Placed(row, "Slot" + std::to_string(index + 1), {0, 0.5f}, {width, height}, {x, 0});
    node.AddComponent<engine::Button>();

    // Created before the face, which covers its middle, so that only a rim of 8 units shows around
    // the button.
    engine::GameObject& selectionBG = Inactive(Around(node, "SelectionBG", 8));
    PanelTree::AddImage(selectionBG, white, false).sprite = "Rounded";
    engine::GameObject& faceNode = PanelTree::Stretched(node, "Face");
    // The face catches the slot's presses; the pictures around it are added with false so that
    // they do not get in the way.
    engine::Image& face = PanelTree::AddImage(faceNode, p.disabled);
    face.sprite = "Rounded";
    engine::GameObject& outlineNode =
        Inactive(PanelTree::Placed(node, "SelectionOutline", {0.5f, 1}, {width - 40, 8}, {0, -10}));
    engine::Image& outline = PanelTree::AddImage(outlineNode, white, false);

    // Under the seated player's face, over the stamina bar.
    engine::GameObject& levelNode = Inactive(PanelTree::Placed(node, "Level", {0.5f, 0}, {width - 16, 44}, {0, 62}));
    engine::Text& level = PanelTree::AddText(levelNode, "", style.type.smallLabel, white);
    level.bold = true;
    level.outline = p.backdrop; // readable on every rarity's face, the light common one too
    engine::GameObject& staminaBack = PanelTree::Placed(node, "StaminaBar", {0.5f, 0}, {width - 40, 16}, {0, 26});
    engine::Image& stamina = PanelTree::AddImage(staminaBack, p.cash, false);
    // The node stays active and just its image is off, since PlayerButton_Small is given the image
    // rather than the node.
    stamina.SetEnabled(false);
    engine::GameObject& lowStamina =
        Inactive(PanelTree::Placed(node, "LowStamina", {1, 0}, {40, 40}, {-22, 46}));
    PanelTree::AddText(lowStamina, "!", style.type.body, p.warning);

    engine::GameObject& price = Inactive(PanelTree::Placed(node, "Price", {0.5f, 0.5f}, {width - 16, 56}, {0, -10}));
    engine::Image& priceBg = PanelTree::AddImage(price, p.row, false);
    priceBg.sprite = "Rounded";
    // The cash icon apart from the amount: the amount is plain text, rewritten without allocating.
    PanelTree::AddText(PanelTree::Placed(price, "Icon", {0, 0.5f}, {44, 44}, {34, 0}), "<sprite=1>", style.type.smallLabel, white);
    // The amount ends 8 units inside the right edge of the price plate and begins 56 units from
    // its left edge, exactly where the icon ends (34 + 22). Changing the icon's size or place
    // means changing the 80 here too.
    engine::Text& priceText =
        PanelTree::AddText(PanelTree::Placed(price, "Amount", {1, 0.5f}, {width - 80, 56}, {-(width - 80) / 2 - 8, 0}), "",
                           style.type.smallLabel, white);

    engine::GameObject& flash = Inactive(PanelTree::Stretched(node, "UnlockFlash"));
    PanelTree::AddImage(flash, {1, 1, 1, 0.35f}, false).sprite = "Rounded";
    // An offset of half the node's size puts it flush in the corner: 45 and 20 for 90 by 40. The
    // upgrade button does the same at the top right with 42 and 28.
    engine::GameObject& free = Inactive(PanelTree::Placed(node, "FreePlayer", {0, 1}, {90, 40}, {45, -20}));
    PanelTree::AddImage(free, p.cash, false).sprite = "Rounded";
    PanelTree::AddText(PanelTree::Stretched(free, "Caption"), "", style.type.badge, white).SetTerm("FREE_BADGE");

    engine::GameObject& upgrade =
        Inactive(HudTree::TermButtonFace(node, "UpgradeButton", {1, 1}, {84, 56}, {-42, -28}, "UP", p.cash));
    // Above the row, so that a tooltip covers no other slot button.
    engine::GameObject& tooltip =
        Inactive(PanelTree::Placed(node, "Tooltip", {0.5f, 1}, {360, 90}, {index == 0 ? 80.0f : index == kSlots - 1 ? -80.0f : 0, 60}));
    // The first and last slots shift their tooltip 80 units towards the middle of the row, because
    // a centred one of 360 units could reach past the side of the screen.
    PanelTree::AddImage(tooltip, p.panel, false).sprite = "Rounded";
    engine::Text& tooltipText = PanelTree::AddText(PanelTree::Stretched(tooltip, "Text"), "", style.type.smallLabel, white);

    auto& badge = BuildArrowBadge<UpgradeNotification>(node, face);
    // Sits on the slot's node and not on the badge's, so that it stays active while the badge is
    // switched off.
    auto& badgeController = node.AddComponent<PlayerUpgradeNotificationController>();
    badgeController.upgradeNotification = &badge;
    badge.gameObject().SetActive(false); // until a player is seated

    auto& button = node.AddComponent<PlayerButton_Small>();
    button.playerUpgradeNotificationController = &badgeController;
    button.buttonImage = &face;
    button.selectionOutlineImage = &outline;
    button.staminaImage = &stamina;
    button.lowStaminaIndicator = &lowStamina;
    button.levelGO = &levelNode;
    button.levelText = &level;
    button.Tooltip = &tooltip;
    button.tooltipText = &tooltipText;
    button.slotUnlockParticle = &flash;
    button.freeIndicator = &free;
    button.upgradeButton = upgrade.GetComponent<engine::Button>();
    button.lowStaminaSelectionColor = p.warning;
    button.normalStaminaSelectionColor = white;
    button.pulseScale = style.motion.badgePulseScale;
    button.moneyIndicator = &price;
    button.selectionBGOutline = &selectionBG;
    button.selectionOutline = &outlineNode;
    button.requiredMoneyText = &priceText;
    button.requiredMoneyBg = &priceBg;
    // Two looks of the price plate: the cash colour behind white text when the money is enough,
    // the row colour behind warning text when it is not.
    button.moneyEnoughBackColor = p.cash;
    button.moneyNotEnoughBackColor = p.row;
    button.moneyEnoughTextColor = white;
    button.moneyNotEnoughTextColor = p.warning;
    // The same colour the face was built with, so a new slot already looks locked before its state
    // is first applied.
    button.lockedFace = p.disabled;
    button.unlockableFace = p.button;
    button.addFace = p.row;
    return button;
}

} // namespace

namespace LowerNavigationBuilder {

PlayerLowerNavigationPanel& Build(engine::GameObject& uiRoot) {
    const ScreenStyle& style = ScreenStyle::Instance();
    const auto& f = style.frame;
    engine::GameObject& root =
        PanelTree::Root(uiRoot, "PlayerLowerNavigationPanel", style.sortingOrders.bars, f.referenceResolution);

    // Raised by the height of the navigation band, so the slots stand directly on it without
    // overlapping.
    engine::GameObject& slots = HudTree::Band(root, "SlotButtons", false, f.slotButtonsHeight, f.lowerNavigationHeight);
    // What is left after two margins and four gaps, split five ways: 1080 wide with margins of 20
    // gives (1080 - 40 - 64) / 5 = 195.2.
    const float width = (f.referenceResolution.x - 2 * f.sideMargin - (kSlots - 1) * kGap) / kSlots;
    std::vector<PlayerButton*> buttons;
    // Pushed from left to right, so a button's position in the list is its slot index.
    for (int i = 0; i < kSlots; ++i) buttons.push_back(&BuildSlotButton(slots, i, width, f.slotButtonsHeight - 10));

    engine::GameObject& bar = HudTree::Band(root, "Navigation", false, f.lowerNavigationHeight, 0);
    // Made before the buttons so that it lies behind them; it takes presses too, so one that lands
    // between two buttons does not go through to the court.
    PanelTree::AddImage(PanelTree::Stretched(bar, "Background"), style.palette.panel);
    const engine::Vector2 size{width, f.lowerNavigationHeight - 40};
    auto place = [&](int column, const char* name, const char* caption, engine::Color face) -> engine::GameObject& {
        // The same formula as in BuildSlotButton, which keeps the navigation buttons lined up
        // under the slots. Change both together.
        const float x = f.sideMargin + width / 2 + column * (width + kGap);
        return HudTree::TermButtonFace(bar, name, {0, 0.5f}, size, {x, 0}, caption, face);
    };
    place(0, "CourtsButton", "COURTS", style.palette.row).AddComponent<OpenCourtsPanel_Button>();
    place(1, "CardsButton", "CARDS", style.palette.row).AddComponent<OpenInventory_Button>();
    engine::GameObject& courtUpgrade = place(2, "CourtUpgradeButton", "UPGRADE", style.palette.button);
    courtUpgrade.AddComponent<OpenCourtUpgradePanel_Button>();
    // ButtonFace puts the picture on the button's own node, so the image is taken from there,
    // while a slot keeps its image on the Face child.
    BuildArrowBadge<CourtUpgradeNotification>(courtUpgrade, *courtUpgrade.GetComponent<engine::Image>()).upgradeNotificationType =
        UpgradeNotificationType::CourtUpgradeButton;
    // The caption keeps to the right of the arrows' lane at the button's left edge.
    constexpr float kArrowLane = 56;
    auto* caption = courtUpgrade.Find("Caption")->GetComponent<engine::RectTransform>();
    // The caption loses 64 units of width and moves 28 to the right, which leaves 32 + 28 = 60
    // units free on the left and 32 - 28 = 4 on the right. The arrows take up 10 to 50 units from
    // the left edge, so the text stays clear of them.
    caption->sizeDelta.x -= kArrowLane + 8;
    caption->anchoredPosition.x += kArrowLane / 2;
    place(3, "MissionsButton", "MISSIONS", style.palette.row).AddComponent<OpenMissionPanel_Button>();
    place(4, "OverviewButton", "OVERVIEW", style.palette.button).AddComponent<SwitchToOverview_Button>();

    auto& panel = root.AddComponent<PlayerLowerNavigationPanel>();
    // The list is moved into the panel, so buttons must not be used after this; the slot objects
    // themselves belong to the node tree.
    panel.playerButtons = std::move(buttons);
    panel.courtUpgradeButton = &courtUpgrade;
    return panel;
}

} // namespace LowerNavigationBuilder
