/*
 * Builds the node trees of the player details screen and the compare screen and hands their parts
 * to the components that run them. Both start from Screen, which returns the content node, and put
 * the panel component on that node's parent. The small helpers make one recurring piece each and
 * return it, so that the builder can store it in a handle. Offsets from a top anchor are negative
 * because y grows upwards. Neither builder calls Init on its panel: the caller has to, or the
 * close button stays without its action.
 */
#include "ui/cards/players/PlayerDetailsPanelBuilder.h"

#include "core/data/GameEnums.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/cards/inventory/InventoryCardItemBuilder.h"
#include "ui/cards/players/CompareStatLine.h"
#include "ui/cards/players/ExistingCardsTextSetter.h"
#include "ui/cards/players/PlayerComparePanel.h"
#include "ui/cards/players/PlayerDetailPanelInInventoryController.h"
#include "ui/cards/players/PlayerDetailsPanel.h"
#include "ui/cards/players/PlayerHeaderWidgets.h"
#include "ui/cards/players/PlayerStatsPanelController.h"
#include "ui/cards/players/PlayerUpgradePanelBuilder.h"
#include "ui/cards/players/PlayerUpgradeStatsController.h"
#include "ui/cards/widgets/CardScreenTree.h"
#include "ui/cards/widgets/CardWithImageController.h"
#include "ui/cards/widgets/RarityLabels.h"
#include "ui/shell/PanelTree.h"
#include "ui/shell/ScreenStyle.h"
#include "ui/shell/hud/HudTree.h"

#include <array>
#include <string>

namespace {

const engine::Color kWhite{1, 1, 1, 1};
// Rows of both screens use this width, so anything placed by an offset from a row's centre has 516
// to either side.
constexpr float kWidth = 1032;

using PlayerUpgradePanelBuilder::kStatRows;

// The screen over everything behind it, the top bar's band included: both screens hide the bar.
engine::GameObject& Screen(engine::GameObject& uiRoot, const char* name) {
    const ScreenStyle& style = ScreenStyle::Instance();
    engine::GameObject& root = PanelTree::Root(uiRoot, name, CardScreenTree::FullScreenOrder(), style.frame.referenceResolution);
    PanelTree::AddImage(PanelTree::Stretched(root, "Backdrop"), style.palette.backdrop);
    return PanelTree::Stretched(root, "Content");
}

// A player card face as the inventory draws it, centred in parent; it shows, it takes no press.
CardWithImageController& CardFace(engine::GameObject& parent) {
    engine::GameObject& made = InventoryCardItemBuilder::ShownOnly(InventoryCardItemBuilder::BuildPlayerCard(parent));
    // InventoryCardItemBuilder has to return a node that carries this component, as the result is
    // dereferenced at once.
    return *made.GetComponent<CardWithImageController>();
}

engine::GameObject& TermButton(engine::GameObject& parent, const char* name, const char* term, engine::Vector2 size,
                               engine::Vector2 offset, engine::Color face) {
    const ScreenStyle& style = ScreenStyle::Instance();
    // The face gets an empty caption, and the label below carries the term instead, so that the
    // text comes from localization. The label is 20 narrower and 10 less high than the face: a 250
    // wide button has a 230 wide caption.
    engine::GameObject& node = HudTree::ButtonFace(parent, name, {0.5f, 0}, size, offset, "", face);
    HudTree::Label(node, "Caption", {0.5f, 0.5f}, {size.x - 20, size.y - 10}, {}, "", style.type.smallLabel, kWhite).SetTerm(term);
    return node;
}

StatsPanelController& StatDetailRows(engine::GameObject& page, float top) {
    const ScreenStyle& style = ScreenStyle::Instance();
    const auto& p = style.palette;
    constexpr float kHeight = 130, kGap = 14;
    auto& controller = page.AddComponent<StatsPanelController>();
    for (std::size_t i = 0; i < kStatRows.size(); ++i) {
        // Offsets name the row's centre, hence the half height. With top 730 the first row sits at
        // -730 - 65 = -795 and the next one 130 + 14 = 144 further down, at -939.
        engine::GameObject& row = PanelTree::Placed(page, std::string(kStatRows[i].name) + "Row", {0.5f, 1}, {kWidth, kHeight},
                                                    {0, -top - kHeight / 2 - static_cast<float>(i) * (kHeight + kGap)});
        PanelTree::AddImage(row, p.row).sprite = "Rounded";
        HudTree::Label(row, "Name", {0, 0.5f}, {380, 80}, {230, 0}, "", style.type.body, p.mutedText, engine::TextAlignment::MiddleLeft)
            .SetTerm(kStatRows[i].term);
        // Row i fills entry i, so statDetailsUIList needs at least as many entries as kStatRows.
        StatDetailsUI& ui = controller.statDetailsUIList[i];
        ui.stat = kStatRows[i].stat;
        ui.levelText = &HudTree::Label(row, "Level", {0.5f, 0.5f}, {200, 80}, {40, 0}, "", style.type.body, kWhite);
        ui.statValueText = &HudTree::Label(row, "Value", {1, 0.5f}, {360, 80}, {-210, 0}, "", style.type.body, p.cash,
                                           engine::TextAlignment::MiddleRight);
        ui.statValueText->bold = true;
    }
    return controller;
}

// "<cash> 12.4 K/min x3": the income line of a player screen.
PlayerEarningsTextSetter& IncomeLine(engine::GameObject& parent, float y) {
    const ScreenStyle& style = ScreenStyle::Instance();
    const auto& p = style.palette;
    engine::GameObject& line = PanelTree::Placed(parent, "Income", {0.5f, 1}, {kWidth, 70}, {0, y});
    HudTree::Label(line, "Label", {0, 0.5f}, {300, 60}, {170, 0}, "", style.type.body, p.mutedText, engine::TextAlignment::MiddleLeft)
        .SetTerm("INCOME");
    // The parts are aligned towards each other to read as one amount. Measured from the right
    // edge, the number spans -570 to -270 and is right-aligned, the unit starts at -270 and is
    // left-aligned, and the multiplier takes -100 to -10.
    engine::Text& number = HudTree::Label(line, "Number", {1, 0.5f}, {300, 60}, {-420, 0}, "", style.type.body, p.cash,
                                          engine::TextAlignment::MiddleRight);
    number.bold = true;
    engine::Text& unit = HudTree::Label(line, "Unit", {1, 0.5f}, {160, 60}, {-190, 0}, "", style.type.smallLabel, p.cash,
                                        engine::TextAlignment::MiddleLeft);
    unit.SetTerm("INCOME_PER_MINUTE_UNIT");
    engine::Text& multiplier = HudTree::Label(line, "StarMultiplier", {1, 0.5f}, {90, 60}, {-55, 0}, "", style.type.smallLabel, p.gold);
    auto& setter = line.AddComponent<PlayerEarningsTextSetter>();
    setter.numberField = &number;
    setter.numberRepField = &unit;
    setter.incomeMultiplierText = &multiplier;
    return setter;
}

} // namespace

PlayerDetailsPanel& PlayerDetailsPanelBuilder::Build(engine::GameObject& uiRoot) {
    const ScreenStyle& style = ScreenStyle::Instance();
    const auto& p = style.palette;
    engine::GameObject& content = Screen(uiRoot, "PlayerDetailsPanel");
    engine::GameObject& root = *content.parent();
    auto& body = content.AddComponent<PlayerDetailPanelInInventoryController>();

    // The card face with its count line, and beside it the player's model.
    engine::GameObject& cardSpot = PanelTree::Placed(content, "Card", {0.5f, 1}, InventoryCardItemBuilder::kCardSize, {-250, -290});
    body.playerCardWithImageController = &CardFace(cardSpot);
    engine::GameObject& model = PanelTree::Placed(content, "ModelView", {0.5f, 1}, {440, 440}, {230, -300});
    auto& view = model.AddComponent<engine::RawImage>();
    view.raycastTarget = false;
    body.playerModelView = &view;
    engine::Text& existing = HudTree::Label(content, "ExistingCards", {0.5f, 1}, {300, 60}, {-250, -500}, "", style.type.body, kWhite);
    auto& existingSetter = existing.gameObject().AddComponent<ExistingCardsTextSetter>();
    existingSetter.existingCardsText = &existing;
    body.existingCardsTextSetter = &existingSetter;
    body.requiredCardLocalize = &HudTree::Label(content, "RequiredCards", {0.5f, 1}, {kWidth, 56}, {0, -580}, "",
                                                style.type.smallLabel, p.mutedText);
    // Centred at -660 with height 70, the line ends at -695, which leaves 35 free above the rows
    // that start at 730.
    body.playerEarningsTextSetter = &IncomeLine(content, -660);

    engine::GameObject& statsPage = PanelTree::Stretched(content, "StatsPage");
    body.statsPanelController = &StatDetailRows(statsPage, 730);

    // The small upgrade view takes the stat rows' place while it is up.
    engine::GameObject& small = PanelTree::Stretched(content, "SmallUpgrade");
    // Given the same top of 730 as the stat rows, so switching views does not move the list.
    body.playerUpgradeStatsController = &PlayerUpgradePanelBuilder::StatRows(small, 730);
    const PlayerUpgradePanelBuilder::Multipliers multipliers = PlayerUpgradePanelBuilder::MultiplierToggles(small, 300);
    // The handles go to the body, which binds them in InitAwake. The starting choice made further
    // down is X1, the same as the body's initial multiplier.
    body.upgradeMultiplier_1x_Toggle = multipliers.x1;
    body.upgradeMultiplier_10x_Toggle = multipliers.x10;
    body.upgradeMultiplier_Max_Toggle = multipliers.xMax;

    // The ways on: an unlocked player can be compared, seated and upgraded; any can be found.
    const engine::Vector2 size{250, style.sizes.buttonHeight};
    // Four buttons of 250 at centres 262 apart leave gaps of 12 and sit evenly around the middle.
    engine::GameObject& compare = TermButton(content, "CompareButton", "COMPARE", size, {-393, 150}, p.row);
    engine::GameObject& assign = TermButton(content, "AssignButton", "SEAT", size, {-131, 150}, p.button);
    engine::GameObject& upgrade = TermButton(content, "UpgradeButton", "UPGRADE", size, {131, 150}, p.row);
    engine::GameObject& where = TermButton(content, "WhereToGetButton", "WHERE_TO_GET", size, {393, 150}, p.row);
    // Stands at the same height as the four above and would cover parts of the seat and upgrade
    // buttons; the two lists below keep them from showing together.
    engine::GameObject& whereLocked =
        TermButton(content, "WhereToGetLockedButton", "WHERE_TO_GET", {480, style.sizes.buttonHeight}, {0, 150}, p.button);
    // SetLockButtons switches these lists as opposites, so a button added to the row belongs in
    // one of them, or it shows for locked and unlocked players alike.
    body.unlockedButtons = {&compare, &assign, &upgrade, &where};
    body.lockedButtons = {&whereLocked};

    auto& panel = root.AddComponent<PlayerDetailsPanel>();
    panel.isPanelFullPanel = true;
    // Over the inventory it is opened from, which waits under it in the main lane.
    panel.queueType = QueueType::Sub;
    panel.playerDetailPanelController = &body;
    panel.smallUpgradePanel = &small;
    panel.statsPanel = &statsPage;
    panel.whereToGetThisCardButton = where.GetComponent<engine::Button>();
    panel.whereToGetThisCardButtonLocked = whereLocked.GetComponent<engine::Button>();
    panel.compareButton = compare.GetComponent<engine::Button>();
    panel.assignButton = assign.GetComponent<engine::Button>();
    panel.upgradeButton = upgrade.GetComponent<engine::Button>();
    panel.closeButton = CardScreenTree::CloseButton(content).GetComponent<engine::Button>();
    // The first choice, set before the body listens.
    multipliers.x1->SetIsOn(true);
    small.SetActive(false);
    return panel;
}

namespace {

CompareStatDisplay CompareSide(engine::GameObject& row, const char* name, float x) {
    const ScreenStyle& style = ScreenStyle::Instance();
    CompareStatDisplay display;
    // Holders of 420 centred at -270 and 270 leave 120 between the two sides.
    engine::GameObject& holder = PanelTree::Placed(row, name, {0.5f, 0}, {420, 76}, {x, 50});
    engine::Image& holderImage = PanelTree::AddImage(holder, kWhite, false);
    holderImage.sprite = "Rounded";
    display.TextHolder = &holderImage;
    // Shifted 20 to the left to make room for the arrow: the text ends at 145 from the holder's
    // centre and the arrow begins at 210 - 36 - 24 = 150.
    display.Text = &HudTree::Label(holder, "Text", {0.5f, 0.5f}, {330, 70}, {-20, 0}, "", style.type.body, kWhite);
    display.Text->bold = true;
    engine::GameObject& arrow = PanelTree::Placed(holder, "Arrow", {1, 0.5f}, {48, 48}, {-36, 0});
    display.Arrow = &PanelTree::AddImage(arrow, kWhite, false);
    return display;
}

// Works for a Line with these two displays, three sprites and three colours. What only one kind of
// line needs is left to the caller, as BuildCompare does with stat.
template <typename Line>
Line& CompareRow(engine::GameObject& parent, const char* node, const char* term, float y) {
    const ScreenStyle& style = ScreenStyle::Instance();
    const auto& p = style.palette;
    engine::GameObject& row = PanelTree::Placed(parent, std::string(node) + "Line", {0.5f, 1}, {kWidth, 150}, {0, y});
    PanelTree::AddImage(row, p.row).sprite = "Rounded";
    HudTree::Label(row, "Name", {0.5f, 1}, {600, 50}, {0, -30}, "", style.type.smallLabel, p.mutedText).SetTerm(term);
    auto& line = row.AddComponent<Line>();
    line.leftPlayerDisplay = CompareSide(row, "Left", -270);
    line.rightPlayerDisplay = CompareSide(row, "Right", 270);
    // The same three looks go to each line, so better, worse and equal read alike for stats and
    // income.
    line.betterSprite = "CompareBetter";
    line.worseSprite = "CompareWorse";
    line.equalSprite = "CompareEqual";
    line.betterColor = {0.2f, 0.62f, 0.3f, 1};
    line.worseColor = {0.72f, 0.22f, 0.22f, 1};
    line.equalColor = {0.38f, 0.41f, 0.48f, 1};
    return line;
}

} // namespace

PlayerComparePanel& PlayerDetailsPanelBuilder::BuildCompare(engine::GameObject& uiRoot) {
    const ScreenStyle& style = ScreenStyle::Instance();
    const auto& p = style.palette;
    engine::GameObject& content = Screen(uiRoot, "PlayerComparePanel");
    engine::GameObject& root = *content.parent();
    auto& panel = root.AddComponent<PlayerComparePanel>();
    HudTree::Label(content, "Title", {0.5f, 1}, {800, 90}, {0, -80}, "", style.type.panelTitle, p.gold).SetTerm("COMPARE_PLAYERS");

    // Builds one column: card, rarity and seat button, stored through the two references. x is
    // -270 or 270, the same as in CompareRow, so that a card stands above its own values.
    auto side = [&](PlayerComparePanel::PlayerInformationDisplayUI& ui, engine::Handle<PlayerRarityTextUI>& rarityUi,
                    const char* name, float x) {
        engine::GameObject& spot = PanelTree::Placed(content, std::string(name) + "Card", {0.5f, 1}, InventoryCardItemBuilder::kCardSize,
                                                     {x, -340});
        ui.playerVisualController = &CardFace(spot);
        engine::Text& rarity = HudTree::Label(content, std::string(name) + "Rarity", {0.5f, 1}, {420, 56}, {x, -545}, "",
                                              style.type.body, kWhite);
        rarity.SetTerm("PLAYER_RARITY_LABEL");
        auto& label = rarity.gameObject().AddComponent<PlayerRarityTextUI>();
        label.playerRarityText = &rarity;
        rarityUi = &label;
        engine::GameObject& assign = HudTree::ButtonFace(content, std::string(name) + "AssignButton", {0.5f, 1},
                                                         {300, style.sizes.buttonHeight}, {x, -640}, "", p.button);
        HudTree::Label(assign, "Caption", {0.5f, 0.5f}, {280, 100}, {}, "", style.type.button, kWhite).SetTerm("SEAT");
        ui.assign = assign.GetComponent<engine::Button>();
    };
    side(panel.leftPlayer, panel.leftPlayerRarityTextUI, "Left", -270);
    side(panel.rightPlayer, panel.rightPlayerRarityTextUI, "Right", 270);

    // Each step of 166 is the row height of 150 plus a gap of 16. After the loop y already points
    // past the last stat row, so the income line follows there: with four stats at -800 - 4 * 166
    // = -1464.
    float y = -800;
    for (const PlayerUpgradePanelBuilder::StatRowSpec& stat : kStatRows) {
        auto& line = CompareRow<CompareStatLine>(content, stat.name, stat.term, y);
        line.stat = stat.stat;
        panel.statLines.emplace_back(&line);
        y -= 166;
    }
    // Goes into the same list as the stats, so OpenRequested fills it with no case of its own.
    panel.statLines.emplace_back(&CompareRow<CompareIncomeLine>(content, "Income", "INCOME", y));

    panel.closeButton = CardScreenTree::CloseButton(content).GetComponent<engine::Button>();
    panel.isPanelFullPanel = true;
    // Over the inventory that picked the pair.
    panel.queueType = QueueType::Sub;
    // Replaces the default colour, so the scrolling background matches the backdrop of this
    // palette.
    panel.bgColor = p.backdrop;
    return panel;
}
