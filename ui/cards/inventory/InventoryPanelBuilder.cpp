/*
 * Builds the inventory's node tree in code and wires it up by filling the public fields of the
 * manager, the dropdown and the two card menus. Build creates the manager first, because later
 * listeners refer to it, then works through the header, the info band, the card list and the
 * dropdown. The small helpers hold the shared look of switches, sort switches and menus. Positions
 * are worked out by hand in reference units, so the constants and row offsets depend on each
 * other.
 */
#include "ui/cards/inventory/InventoryPanelBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/cards/inventory/DoubleToggleWithText.h"
#include "ui/cards/inventory/InventoryCardItemBuilder.h"
#include "ui/cards/inventory/InventoryFilterDropdownController.h"
#include "ui/cards/inventory/InventoryPopupNavigationMenus.h"
#include "ui/cards/inventory/InventoryUIManager.h"
#include "ui/cards/inventory/ToggleCheckMark.h"
#include "ui/cards/widgets/CardScreenTree.h"
#include "ui/shell/PanelTree.h"
#include "ui/shell/ScreenStyle.h"
#include "ui/shell/buttons/ActionButtons.h"
#include "ui/shell/buttons/CloseButtons.h"
#include "ui/shell/hud/HudTree.h"
#include "ui/shell/widgets/VerticalGridScrollBuilder.h"

#include <string>

namespace InventoryPanelBuilder {

namespace {

const engine::Color kWhite{1, 1, 1, 1};

// Reference units from the top of the window: the bars above and below stay over the inventory.
constexpr float kHeaderTop = 280, kHeaderHeight = 110;
// The header ends at 280 + 110 = 390 and this band at 400 + 80 = 480, which leaves 10 units before
// each next part. Moving or resizing one band means moving those below it.
constexpr float kInfoTop = 400, kInfoHeight = 80;
constexpr float kListTop = 490, kListBottom = 370;
constexpr float kSide = 24;

// A node spanning the width between the list's edges, from top to bottom (reference units).
engine::GameObject& Span(engine::GameObject& parent, std::string name, float top, float bottom) {
    engine::GameObject& node = PanelTree::Stretched(parent, std::move(name));
    auto* rt = node.GetComponent<engine::RectTransform>();
    // The size is relative to the stretched parent, so both insets are subtracted. For the list,
    // 490 and 370 take 860 off the height, and the centre shifts by (370 - 490) / 2 = -60,
    // downwards because the top inset is the larger.
    rt->sizeDelta = {-2 * kSide, -(top + bottom)};
    rt->anchoredPosition = {0, (bottom - top) / 2};
    return node;
}

// Makes one switch: a rounded row with a mark at the left and a caption beside it. T is the toggle
// component to add and must convert to what ToggleCheckMark holds, which is how plain toggles and
// sort toggles share this code. The caller gets the component, not the node, and can ask for the
// caption through captionOut.
template <typename T>
T& Switch(engine::GameObject& parent, std::string name, engine::Vector2 anchor, engine::Vector2 size,
          engine::Vector2 offset, const std::string& term, engine::Text** captionOut = nullptr) {
    const ScreenStyle& style = ScreenStyle::Instance();
    engine::GameObject& node = PanelTree::Placed(parent, std::move(name), anchor, size, offset);
    PanelTree::AddImage(node, style.palette.row).sprite = "Rounded";
    T& toggle = node.AddComponent<T>();
    engine::GameObject& mark = PanelTree::Placed(node, "Mark", {0, 0.5f}, {28, 28}, {30, 0});
    PanelTree::AddImage(mark, style.palette.button, false).sprite = "Circle";
    auto& look = node.AddComponent<ToggleCheckMark>();
    look.toggle = &toggle;
    look.mark = &mark;
    // The caption is 70 narrower than the row and shifted 22 to the right to clear the mark. In a
    // row 500 wide it runs from 57 to 487, while the mark ends at 44.
    engine::Text& text = HudTree::Label(node, "Caption", {0.5f, 0.5f}, {size.x - 70, size.y - 8}, {22, 0}, "",
                                        style.type.smallLabel, kWhite);
    text.SetTerm(term);
    // The caption takes no pointer hits, so a press on the words goes to the switch behind them.
    text.raycastTarget = false;
    if (captionOut) *captionOut = &text;
    return toggle;
}

// Makes a sort switch whose caption has two terms, high for on and low for off. It starts with the
// low term, the one that belongs to the off state.
DoubleToggleWithText& SortSwitch(engine::GameObject& parent, std::string name, engine::Vector2 offset,
                                 std::string high, std::string low) {
    engine::Text* caption = nullptr;
    // Has to come before the moves below: Switch reads low by reference, and after the move its
    // content can no longer be relied on.
    auto& toggle = Switch<DoubleToggleWithText>(parent, std::move(name), {0, 1}, {500, 64}, offset, low, &caption);
    toggle.text = caption;
    toggle.secondOnText = std::move(high);
    toggle.secondOffText = std::move(low);
    return toggle;
}

// Builds the filter button inside the info band, and the catcher and the content box under the
// root, then stores each control in the dropdown's fields. The controls of both tabs are created
// here, partly on the same rows, and the two tab lists tell the dropdown which ones to show. No
// toggle listeners are added here.
void BuildDropdown(engine::GameObject& root, InventoryFilterDropdownController& dropdown, engine::GameObject& info) {
    const ScreenStyle& style = ScreenStyle::Instance();
    const auto& p = style.palette;
    // The centre lies 24 + 120 units in from the right, so the right edge of the 240 wide button
    // keeps the side margin of 24.
    engine::GameObject& open = HudTree::ButtonFace(info, "FilterButton", {1, 0.5f}, {240, 70}, {-kSide - 120, 0}, "", p.button);
    engine::Text& caption = HudTree::Label(open, "Caption", {0.5f, 0.5f}, {160, 60}, {-20, 0}, "", style.type.smallLabel, kWhite);
    caption.SetTerm("INVENTORY_FILTER");
    caption.raycastTarget = false;
    engine::Image& icon = PanelTree::AddImage(PanelTree::Placed(open, "Icon", {1, 0.5f}, {32, 32}, {-36, 0}), kWhite, false);
    icon.sprite = "FilterIcon";
    dropdown.OpenCloseButton = open.GetComponent<engine::Button>();
    dropdown.OpenCloseButtonBgImage = open.GetComponent<engine::Image>();
    dropdown.OpenCloseButtonImage = &icon;
    // A cross while the list is open, a funnel while it is closed.
    dropdown.CrossSprite = "FilterCloseIcon";
    // The same sprite the icon was given above, so the button already has its closed look before
    // the dropdown first changes it.
    dropdown.ArrowDownSprite = "FilterIcon";
    dropdown.OpenedButtonSprite = dropdown.ClosedButtonSprite = "Rounded";

    engine::GameObject& catcher = PanelTree::Stretched(root, "DropdownCatcher");
    PanelTree::AddImage(catcher, {0, 0, 0, 0.25f});
    catcher.AddComponent<engine::Button>();
    dropdown.HiddenCloseButton = catcher.GetComponent<engine::Button>();

    // The offsets place the centre: half the width, 280, and half the height, 450, are added to
    // the margins. The box's top edge therefore meets the top of the card list at 490, and its
    // right edge is 24 from the side.
    engine::GameObject& box = PanelTree::Placed(root, "DropdownContent", {1, 1}, {560, 900}, {-kSide - 280, -kListTop - 450});
    PanelTree::AddImage(box, p.panel).sprite = "Rounded";
    dropdown.content = &box;
    // Both fields name the same node, so switching either one on or off affects the whole box.
    dropdown.background = &box;

    // Centre of the next row, measured down from the box's top edge, hence negative. The rows run
    // from -40 to the last sort switch at -758, whose lower edge is at -790. The reset button's
    // upper edge is at -800, so 10 units are left, and a further row needs a taller box.
    float y = -40;
    // Captures y by reference and moves it 60 down, so the caller's next row lands below the
    // heading.
    auto header = [&](const char* name, const char* term) {
        engine::Text& text = HudTree::Label(box, name, {0.5f, 1}, {500, 50}, {0, y}, "", style.type.smallLabel, p.mutedText);
        text.SetTerm(term);
        text.raycastTarget = false;
        y -= 60;
    };
    header("Rarity", "INVENTORY_RARITY");
    // Two switches of 245 share a row: centres 152 and 407 put them at about 30 to 274 and 285 to
    // 529, with 10 between them, in a box 560 wide.
    dropdown.legendaryToggle = &Switch<engine::Toggle>(box, "Legendary", {0, 1}, {245, 64}, {152, y}, "LEGENDARY");
    dropdown.epicToggle = &Switch<engine::Toggle>(box, "Epic", {0, 1}, {245, 64}, {407, y}, "EPIC");
    y -= 74;
    dropdown.rareToggle = &Switch<engine::Toggle>(box, "Rare", {0, 1}, {245, 64}, {152, y}, "RARE");
    dropdown.commonToggle = &Switch<engine::Toggle>(box, "Common", {0, 1}, {245, 64}, {407, y}, "COMMON");
    y -= 84;
    header("Show only", "INVENTORY_SHOW_ONLY");
    // Kept because both tabs' conditions start on this row: three for players at steps of 74, two
    // for boosters over the first two.
    const float conditionsTop = y;
    dropdown.starupreadyToggle = &Switch<engine::Toggle>(box, "StarUpReady", {0, 1}, {500, 64}, {280, y}, "INVENTORY_FILTER_STAR_UP_READY");
    dropdown.unlockedToggle = &Switch<engine::Toggle>(box, "Unlocked", {0, 1}, {500, 64}, {280, y - 74}, "INVENTORY_FILTER_UNLOCKED");
    dropdown.unassigned = &Switch<engine::Toggle>(box, "Unassigned", {0, 1}, {500, 64}, {280, y - 148}, "INVENTORY_FILTER_NOT_SEATED");
    dropdown.oncooldownToggle = &Switch<engine::Toggle>(box, "OnCooldown", {0, 1}, {500, 64}, {280, y}, "INVENTORY_FILTER_ON_COOLDOWN");
    dropdown.instockToggle = &Switch<engine::Toggle>(box, "InStock", {0, 1}, {500, 64}, {280, y - 74}, "INVENTORY_FILTER_IN_STOCK");
    // Three rows of 74 plus 10. The space is sized for the longer player set, so the sort heading
    // stays put on either tab.
    y = conditionsTop - 232;
    header("Sort by", "INVENTORY_SORT_BY");
    dropdown.starsToggle = &SortSwitch(box, "Stars", {280, y}, "INVENTORY_SORT_STARS_MOST", "INVENTORY_SORT_STARS_FEWEST");
    dropdown.unlockorderToggle = &SortSwitch(box, "UnlockOrder", {280, y - 74}, "INVENTORY_SORT_UNLOCKED_FIRST", "INVENTORY_SORT_UNLOCKED_LAST");
    dropdown.profitabilyToggle = &SortSwitch(box, "Profitability", {280, y - 148}, "INVENTORY_SORT_INCOME_MOST", "INVENTORY_SORT_INCOME_LEAST");
    // Shares the row of the stars switch, which is on the other tab's list.
    dropdown.stockcountToggle = &SortSwitch(box, "StockCount", {280, y}, "INVENTORY_SORT_COUNT_MOST", "INVENTORY_SORT_COUNT_FEWEST");
    // The casts give the braced list one element type, without which the loop does not compile.
    // The rarity switches are in neither tab list, since rarity applies to both kinds of card.
    // These loops read the handles, so they must follow the lines that create the toggles.
    for (engine::Toggle* t : {dropdown.starupreadyToggle.Get(), dropdown.unlockedToggle.Get(), dropdown.unassigned.Get(),
                              static_cast<engine::Toggle*>(dropdown.starsToggle.Get()),
                              static_cast<engine::Toggle*>(dropdown.unlockorderToggle.Get()),
                              static_cast<engine::Toggle*>(dropdown.profitabilyToggle.Get())})
        dropdown.playerTabObjects.push_back(&t->gameObject());
    for (engine::Toggle* t : {dropdown.oncooldownToggle.Get(), dropdown.instockToggle.Get(),
                              static_cast<engine::Toggle*>(dropdown.stockcountToggle.Get())})
        dropdown.boosterTabObjects.push_back(&t->gameObject());

    engine::GameObject& reset = HudTree::TermButtonFace(box, "ResetButton", {0.5f, 0}, {300, 80}, {0, 60}, "INVENTORY_FILTER_RESET", p.row);
    dropdown.ResetButton = reset.GetComponent<engine::Button>();
    // Starts closed. This is the content node, so its headings, switches and reset button are
    // hidden with it.
    box.SetActive(false);
}

// Adds one menu button, with y as its centre measured from the box's top edge, so lower buttons
// have more negative values.
engine::GameObject& MenuButton(engine::GameObject& box, const char* name, const char* term, float y) {
    const ScreenStyle& style = ScreenStyle::Instance();
    return HudTree::TermButtonFace(box, name, {0.5f, 1}, {280, 90}, {0, y}, term, style.palette.button);
}

// Builds the shell shared by both card menus: a root of its own in the popup sorting order, a box,
// and a pointer node with a tip. Menu must offer the bgImage and rectTransform fields. The caller
// adds the buttons to the box, which it reaches through rectTransform.
template <typename Menu>
Menu& BuildMenu(engine::GameObject& uiRoot, const char* name, float height) {
    const ScreenStyle& style = ScreenStyle::Instance();
    engine::GameObject& root = PanelTree::Root(uiRoot, name, style.sortingOrders.popups, style.frame.referenceResolution);
    engine::GameObject& box = PanelTree::Placed(root, "Box", {0, 0}, {320, height});
    PanelTree::AddImage(box, style.palette.panel).sprite = "Rounded";
    // Turned towards the card: its marker sits on the box's edge nearest the card.
    engine::GameObject& pointer = PanelTree::Stretched(box, "Pointer");
    // The tip sits on the left edge of a node that covers the whole box, so turning that node half
    // round carries the tip to the right edge.
    PanelTree::AddImage(PanelTree::Placed(pointer, "Tip", {0, 0.5f}, {24, 24}), style.palette.panel, false);
    auto& menu = root.AddComponent<Menu>();
    menu.bgImage = &pointer;
    // Set here to the box. The menu's Init falls back to the pointer's rectangle only when this is
    // empty, and that would move the pointer instead of the box.
    menu.rectTransform = box.GetComponent<engine::RectTransform>();
    return menu;
}

} // namespace

// Creates the whole screen under uiRoot and returns plain pointers to the three main components,
// without handing over ownership. The menus get roots of their own beside the inventory's, not
// inside it.
Parts Build(engine::GameObject& uiRoot) {
    const ScreenStyle& style = ScreenStyle::Instance();
    const auto& p = style.palette;
    engine::GameObject& root = PanelTree::Root(uiRoot, "InventoryPanel", style.sortingOrders.panels, style.frame.referenceResolution);
    auto& inventory = root.AddComponent<InventoryUIManager>();
    inventory.isPanelFullPanel = true;

    // The navy ground of the card screens, below the top bar.
    engine::GameObject& ground = CardScreenTree::Backdrop(root);
    // The listener refers to the manager component itself, not to a local variable, so it stays
    // valid after Build returns for as long as the component exists.
    ground.AddComponent<engine::Button>().onClick.AddListener([&inventory] { inventory.OnEmptyAreaClicked(); });

    engine::GameObject& header = HudTree::Band(root, "Header", true, kHeaderHeight, kHeaderTop);
    engine::GameObject& tabs = PanelTree::Stretched(header, "Tabs");
    engine::Text* playerCaption = nullptr;
    engine::Text* boosterCaption = nullptr;
    // The tabs are 320 wide with centres at 184 and 520, so they cover 24 to 344 and 360 to 680.
    inventory.playerTabButton = &Switch<engine::Toggle>(tabs, "PlayersTab", {0, 0.5f}, {320, 96}, {kSide + 160, 0}, "INVENTORY_PLAYERS", &playerCaption);
    inventory.consumableTabButton =
        &Switch<engine::Toggle>(tabs, "BoostersTab", {0, 0.5f}, {320, 96}, {kSide + 496, 0}, "BOOSTERS", &boosterCaption);
    inventory.playerTabButtonText = playerCaption;
    inventory.consumableTabButtonText = boosterCaption;
    // Covers 24 to 724, the same area as the tabs. The title and the tabs therefore go into
    // opposite lists below, one for choosing a player and one for browsing, and would overlap if
    // both were shown.
    engine::Text& compareTitle = HudTree::Label(header, "CompareTitle", {0, 0.5f}, {700, 96}, {kSide + 350, 0}, "",
                                                style.type.body, kWhite, engine::TextAlignment::MiddleLeft);
    compareTitle.SetTerm("INVENTORY_CHOOSE_TO_COMPARE");
    inventory.assignPlayerTabText = &compareTitle;
    inventory.assignPlayerGOs = {&compareTitle.gameObject()};
    inventory.notassignPlayerGOs = {&tabs};
    HudTree::TermButtonFace(header, "CloseButton", {1, 0.5f}, {200, 96}, {-kSide - 100, 0}, "CLOSE", p.row)
        .AddComponent<CloseInventory_Button>();

    engine::GameObject& info = HudTree::Band(root, "Info", true, kInfoHeight, kInfoTop);
    inventory.cardCountText = &HudTree::Label(info, "CardCount", {0, 0.5f}, {400, 70}, {kSide + 200, 0}, "", style.type.body,
                                              p.mutedText, engine::TextAlignment::MiddleLeft);

    engine::GameObject& view = Span(root, "ScrollView", kListTop, kListBottom);
    // Presses on the list's empty area get the same handler as presses on the ground behind it, so
    // both count as a press beside the cards.
    const auto grid = VerticalGridScrollBuilder::Build(
        view, {.cellSize = InventoryCardItemBuilder::kCardSize,
               .spacing = {16, 16},
               .columns = 4,
               .verticalPadding = 8,
               .onEmptyAreaPressed = [&inventory] { inventory.OnEmptyAreaClicked(); }});
    inventory.scrollRect = &grid.scroll;
    inventory.cardsParent = &grid.content;
    inventory.layoutHelperManager = &grid.layout;
    // The two builder functions are handed over without being called, so no card is created here.
    inventory.playerCard = InventoryCardItemBuilder::BuildPlayerCard;
    inventory.boosterCard = InventoryCardItemBuilder::BuildBoosterCard;
    // The list's two layouts: the browsing one, and the one of choosing a player to compare.
    engine::GameObject& browseLayout = Span(root, "BrowseLayout", kListTop, kListBottom);
    engine::GameObject& compareLayout = Span(root, "CompareLayout", kListTop, kListBottom);
    // Only the rectangles of these two nodes are passed on, so the nodes themselves stay inactive.
    // Both have the same edges, so each mode gives the list the same area.
    browseLayout.SetActive(false);
    compareLayout.SetActive(false);
    inventory.notassignPlayerScrollViewRect = browseLayout.GetComponent<engine::RectTransform>();
    inventory.assignPlayerScrollViewRect = compareLayout.GetComponent<engine::RectTransform>();

    // Stands 10 above the list's lower edge and is 150 high, so it covers the bottom of the list
    // while it is shown.
    engine::GameObject& none = HudTree::Band(root, "NoAvailablePlayer", false, 150, kListBottom + 10);
    PanelTree::AddImage(PanelTree::Stretched(none, "Box"), p.panel).sprite = "Rounded";
    HudTree::Label(none, "Text", {0, 0.5f}, {620, 130}, {kSide + 330, 0}, "", style.type.smallLabel, kWhite,
                   engine::TextAlignment::MiddleLeft)
        .SetTerm("INVENTORY_EVERY_PLAYER_SEATED");
    HudTree::TermButtonFace(none, "StoreButton", {1, 0.5f}, {300, 100}, {-kSide - 150, 0}, "INVENTORY_GET_PLAYERS", p.button)
        .AddComponent<OpenStorePanelForNoAvailablePlayer_Button>();
    none.SetActive(false);
    inventory.noAvailablePlayerPanel = &none;

    // Added to the root rather than to the content box, so the component's own node stays active
    // when the box is switched off. Only its fields are filled here; it receives its host through
    // Init.
    auto& dropdown = root.AddComponent<InventoryFilterDropdownController>();
    BuildDropdown(root, dropdown, info);
    inventory.inventoryFilterDropdownController = &dropdown;

    Parts parts;
    parts.inventory = &inventory;
    // A height of 330 fits three buttons of 90 with 15 around each: centres at -60, -165 and -270
    // cover -15 to -105, -120 to -210 and -225 to -315. The booster menu uses the same spacing.
    auto& playerMenu = BuildMenu<InventoryPlayerPopupNavigationMenu>(uiRoot, "InventoryPlayerPopupNavigationMenu", 330);
    engine::GameObject& playerBox = playerMenu.rectTransform->gameObject();
    playerMenu.detailsButton = MenuButton(playerBox, "DetailsButton", "DETAILS", -60).GetComponent<engine::Button>();
    playerMenu.compareButton = MenuButton(playerBox, "CompareButton", "COMPARE", -165).GetComponent<engine::Button>();
    playerMenu.assigntoslotButton = MenuButton(playerBox, "AssignButton", "INVENTORY_SEAT", -270).GetComponent<engine::Button>();
    parts.playerMenu = &playerMenu;
    auto& boosterMenu = BuildMenu<InventoryBoosterPopupNavigationMenu>(uiRoot, "InventoryBoosterPopupNavigationMenu", 330);
    engine::GameObject& boosterBox = boosterMenu.rectTransform->gameObject();
    boosterMenu.detailsButton = MenuButton(boosterBox, "DetailsButton", "DETAILS", -60).GetComponent<engine::Button>();
    boosterMenu.useboosterButton = MenuButton(boosterBox, "UseButton", "USE", -165).GetComponent<engine::Button>();
    boosterMenu.skipcooldownButton = MenuButton(boosterBox, "SkipButton", "INVENTORY_SKIP_WAIT", -270).GetComponent<engine::Button>();
    parts.boosterMenu = &boosterMenu;
    return parts;
}

} // namespace InventoryPanelBuilder
