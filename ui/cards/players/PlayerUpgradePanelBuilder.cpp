/*
 * Assembles the upgrade screen as a tree of nodes and gives the components that run it pointers to
 * the parts they need. Build goes from the header through the tabs and their two pages to the
 * multipliers and the close button, then adds the header's controllers and finally the panel
 * component on the root, when all it points to exists. StatRows and MultiplierToggles build their
 * part under whatever parent they are given, so they share no state with Build beyond the style
 * singleton. Positions are offsets from an anchor in the parent with y growing upwards, so
 * distances below a top edge are negative.
 */
#include "ui/cards/players/PlayerUpgradePanelBuilder.h"

#include "core/data/GameEnums.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/cards/players/PerksPanelController.h"
#include "ui/cards/players/PlayerHeaderWidgets.h"
#include "ui/cards/players/PlayerStatHolder.h"
#include "ui/cards/players/PlayerUpgradePanel.h"
#include "ui/cards/players/PlayerUpgradeStatsController.h"
#include "ui/cards/widgets/CardScreenTree.h"
#include "ui/cards/widgets/AvailableCardsUI.h"
#include "ui/cards/widgets/PlayerCardStarUI.h"
#include "ui/shell/PanelTree.h"
#include "ui/shell/ScreenStyle.h"
#include "ui/shell/buttons/StatUpgradeButton.h"
#include "ui/shell/hud/AttentionNotification.h"
#include "ui/shell/hud/HudTree.h"

#include <array>
#include <string>

namespace {

// Shared by the header, the stat and perk rows and the multiplier group. The widths and offsets of
// the tabs, the multiplier toggles and the labels inside a row are plain numbers chosen to fit it,
// so a new width means changing those by hand.
constexpr float kWidth = 1032;
// Together they give a pitch of 162 from one row to the next, for stat rows and perk rows alike.
constexpr float kRowHeight = 150, kRowGap = 12;
// Measured from the page's top to the first row's top edge. The tabs are centred at 800 and 96
// high, so they end at 848 and leave 82 units free above the rows.
constexpr float kRowsTop = 930;
constexpr float kMultipliersBottom = 120;

using PlayerUpgradePanelBuilder::kStatRows;
using PlayerUpgradePanelBuilder::StatRowSpec;

// Builds one stat row and wires its parts to each other; the returned holder is the single entry
// through which StatRows passes the row on. The locals are references to components that live on
// the nodes, which is why their addresses may be stored. Taking one by value would leave a pointer
// to a dead local.
PlayerStatHolder& BuildStatRow(engine::GameObject& page, const StatRowSpec& spec, int index, float top) {
    const ScreenStyle& style = ScreenStyle::Instance();
    const auto& p = style.palette;
    const engine::Color white{1, 1, 1, 1};
    // The offset is to the row's centre, hence the extra half height. With top 930, the row at
    // index 2 sits at -930 - 75 - 2 * 162 = -1329 and covers 1254 to 1404 below the page's top.
    engine::GameObject& row = PanelTree::Placed(page, std::string(spec.name) + "Row", {0.5f, 1}, {kWidth, kRowHeight},
                                                {0, -top - kRowHeight / 2 - index * (kRowHeight + kRowGap)});
    PanelTree::AddImage(row, p.row).sprite = "Rounded";
    // The name, the level and the bar share a left edge 30 units into the row: 240 - 420 / 2, 130
    // - 200 / 2 and 350 - 640 / 2. Changing a width means moving its centre too.
    HudTree::Label(row, "Name", {0, 1}, {420, 56}, {240, -40}, "", style.type.smallLabel, p.mutedText,
                   engine::TextAlignment::MiddleLeft)
        .SetTerm(spec.term);
    engine::Text& level = HudTree::Label(row, "Level", {0, 1}, {200, 56}, {130, -96}, "", style.type.body, white,
                                         engine::TextAlignment::MiddleLeft);
    level.bold = true;
    engine::Text& amount = HudTree::Label(row, "Amount", {0, 1}, {280, 56}, {400, -96}, "", style.type.body, p.cash,
                                          engine::TextAlignment::MiddleRight);

    // The sub-level bar with its fill and the glint that runs along it.
    engine::GameObject& bar = PanelTree::Placed(row, "SubLevelBar", {0, 0}, {640, 22}, {350, 30});
    PanelTree::AddImage(bar, p.panel, false).sprite = "Rounded";
    auto& slider = bar.AddComponent<engine::Slider>();
    // The bar only displays progress, so it must not react to dragging.
    slider.interactable = false;
    engine::Image& fill = PanelTree::AddImage(PanelTree::Stretched(bar, "Fill"), p.cash, false);
    engine::GameObject& glintNode = PanelTree::Placed(bar, "Glint", {0, 0.5f}, {22, 36});
    PanelTree::AddImage(glintNode, {1, 1, 1, 0.85f}, false).sprite = "Rounded";
    engine::GameObject& glow = PanelTree::Stretched(row, "LevelUpGlow");
    PanelTree::AddImage(glow, {1, 0.9f, 0.4f, 0.25f}, false).sprite = "Rounded";
    // Hidden until a level-up; the effect controller below holds the pointer to it.
    glow.SetActive(false);

    // The upgrade button: the price, or the reason it cannot upgrade.
    engine::GameObject& buttonNode =
        HudTree::ButtonFace(row, "UpgradeButton", {1, 0.5f}, {300, style.sizes.buttonHeight}, {-170, 0}, "", p.button);
    engine::Text& caption = HudTree::Label(buttonNode, "Caption", {0.5f, 1}, {280, 44}, {0, -30}, "", style.type.badge, white);
    caption.SetTerm("UPGRADE");
    engine::Text& price = HudTree::Label(buttonNode, "Price", {0.5f, 0}, {280, 60}, {0, 36}, "", style.type.body, white);
    price.bold = true;
    // Centred over the same face as the caption and the price, so it would cover them if shown
    // together. It starts hidden, which makes the price the button's first look.
    engine::Text& status = HudTree::Label(buttonNode, "Status", {0.5f, 0.5f}, {280, 100}, {}, "", style.type.smallLabel, white);
    status.gameObject().SetActive(false);

    auto& button = buttonNode.AddComponent<StatUpgradeButton>();
    button.statType = spec.stat;
    button.textForPrice = &price;
    button.textForStarUp = &status;
    button.upgradeText = &caption;
    // Relies on ButtonFace having put an Image on this same node.
    button.buttonImage = buttonNode.GetComponent<engine::Image>();
    // Both fields take palette entries here, whatever their names suggest. The default has to
    // match the entry given to ButtonFace above, or the face would change when the button returns
    // to its default look.
    button.defaultSprite = p.button;
    button.disabledSprite = p.disabled;

    auto& effects = row.AddComponent<StatUpgradeEffectController>();
    // The glint is passed as its transform, because the effect moves it along the bar, while the
    // glow is passed as a node to be switched on and off.
    effects.statUpgradeParticle = glintNode.GetComponent<engine::RectTransform>();
    effects.levelUpGlow = &glow;
    auto& finalAmount = row.AddComponent<FinalPlayerStatAmountUI>();
    finalAmount.amountText = &amount;

    // Sits on the row node beside the effect and amount components, while the upgrade button stays
    // on its own child node. The holder gets both the slider and its fill, as the slider is not
    // told of the fill here.
    auto& holder = row.AddComponent<PlayerStatHolder>();
    holder.statType = spec.stat;
    holder.levelText = &level;
    holder.finalPlayerStatAmountUI = &finalAmount;
    holder.subLevelSlider = &slider;
    holder.subLevelFill = &fill;
    holder.upgradeButton = &button;
    holder.playerUpgradePanelParticleController = &effects;
    return holder;
}

} // namespace

// The controller goes on the page itself, so a page should get these rows once.
PlayerUpgradeStatsController& PlayerUpgradePanelBuilder::StatRows(engine::GameObject& page, float top) {
    auto& controller = page.AddComponent<PlayerUpgradeStatsController>();
    // A holder's index equals its row's place in kStatRows, so playerStatHolders needs at least as
    // many entries as that table. Reordering the table moves the rows and the holders together.
    for (std::size_t i = 0; i < kStatRows.size(); ++i)
        controller.playerStatHolders[i] = &BuildStatRow(page, kStatRows[i], static_cast<int>(i), top);
    return controller;
}

PlayerUpgradePanelBuilder::Multipliers PlayerUpgradePanelBuilder::MultiplierToggles(engine::GameObject& parent, float bottom) {
    const ScreenStyle& style = ScreenStyle::Instance();
    const auto& p = style.palette;
    // The group is 100 high and centred at bottom, so with 120 it covers 70 to 170 above the
    // parent's bottom edge.
    engine::GameObject& group = PanelTree::Placed(parent, "UpgradeMultipliers", {0.5f, 0}, {kWidth, 100}, {0, bottom});
    auto toggle = [&](const char* nodeName, const char* caption, float x) -> engine::Toggle* {
        engine::GameObject& node = PanelTree::Placed(group, nodeName, {0.5f, 0.5f}, {240, 96}, {x, 0});
        engine::Image& face = PanelTree::AddImage(node, p.row);
        face.sprite = "Rounded";
        HudTree::Label(node, "Label", {0.5f, 0.5f}, {220, 90}, {}, caption, style.type.button, {1, 1, 1, 1}).bold = true;
        auto& made = node.AddComponent<engine::Toggle>();
        CardScreenTree::TintWhenOn(made, face, p.button, p.row);
        return &made;
    };
    // Braced initialisers run left to right and fill the members in declaration order, so the
    // calls must follow the order of the struct. Toggles 240 wide at a spacing of 270 leave gaps
    // of 30.
    Multipliers made{&group, toggle("X1", "X1", -270), toggle("X10", "X10", 0), toggle("XMAX", "MAX", 270)};
    // Grouped before anyone turns one on. The caller makes the first choice, as Build does at its
    // end.
    CardScreenTree::MakeExclusive({made.x1, made.x10, made.xMax});
    return made;
}

// Creates the whole panel under uiRoot and returns the component on its root. Each call builds
// another complete tree; nothing here looks for an existing one.
PlayerUpgradePanel& PlayerUpgradePanelBuilder::Build(engine::GameObject& uiRoot) {
    const ScreenStyle& style = ScreenStyle::Instance();
    const auto& p = style.palette;
    const auto& f = style.frame;
    const engine::Color white{1, 1, 1, 1};
    engine::GameObject& root = PanelTree::Root(uiRoot, "PlayerUpgradePanel", CardScreenTree::FullScreenOrder(), f.referenceResolution);
    CardScreenTree::Backdrop(root);
    engine::GameObject& content = CardScreenTree::Content(root);

    // Header: name, rarity and stars in the middle, previous and next at the sides, the player's
    // figure under the stars between the level and the income.
    engine::GameObject& header = PanelTree::Placed(content, "Header", {0.5f, 1}, {kWidth, 640}, {0, -340});
    PanelTree::AddImage(header, p.row).sprite = "Rounded";
    engine::Text& name = HudTree::Label(header, "PlayerName", {0.5f, 1}, {700, 80}, {0, -60}, "", style.type.panelTitle, white);
    name.bold = true;
    engine::Text& rarity = HudTree::Label(header, "Rarity", {0.5f, 1}, {500, 44}, {0, -124}, "", style.type.smallLabel, p.mutedText);
    // Five slots of 56 units. Each star is 44 wide and centred in its slot, at 28, 84, 140, 196
    // and 252, which leaves 12 between neighbours.
    engine::GameObject& starRow = PanelTree::Placed(header, "Stars", {0.5f, 1}, {5 * 56.0f, 48}, {0, -176});
    auto& stars = starRow.AddComponent<PlayerCardStarUI>();
    stars.earnedColor = p.gold;
    stars.unearnedColor = p.disabled;
    for (int i = 0; i < 5; ++i) {
        engine::GameObject& star = PanelTree::Placed(starRow, "Star" + std::to_string(i + 1), {0, 0.5f}, {44, 44}, {28 + 56.0f * i, 0});
        engine::Image& image = PanelTree::AddImage(star, p.gold, false);
        // Index 0 is the leftmost star.
        stars.starImages[static_cast<std::size_t>(i)] = &image;
    }
    engine::GameObject& blink = PanelTree::Placed(starRow, "Blink", {0, 0.5f}, {44, 44});
    stars.tweenStar = &PanelTree::AddImage(blink, white, false);
    blink.SetActive(false);

    engine::Text& level = HudTree::Label(header, "Level", {0, 1}, {300, 60}, {190, -260}, "", style.type.body, white);
    level.bold = true;
    // Its box ends 230 units from the header's right edge, exactly where the unit's box begins.
    // The number is aligned right and the unit left, so the two read as one amount however long
    // the number gets.
    engine::Text& income = HudTree::Label(header, "Income", {1, 1}, {260, 60}, {-360, -260}, "", style.type.body, p.cash,
                                          engine::TextAlignment::MiddleRight);
    income.bold = true;
    engine::Text& incomeUnit = HudTree::Label(header, "IncomeUnit", {1, 1}, {160, 60}, {-150, -260}, "", style.type.smallLabel,
                                              p.cash, engine::TextAlignment::MiddleLeft);
    incomeUnit.SetTerm("INCOME_PER_MINUTE_UNIT");
    engine::Text& multiplier = HudTree::Label(header, "StarMultiplier", {1, 1}, {90, 60}, {-45, -260}, "", style.type.smallLabel, p.gold);
    engine::GameObject& flash = PanelTree::Placed(header, "EarningsFlash", {1, 1}, {460, 70}, {-250, -260});
    PanelTree::AddImage(flash, {0.36f, 0.83f, 0.42f, 0.25f}, false).sprite = "Rounded";
    flash.SetActive(false);

    auto& figure = PanelTree::Placed(header, "PlayerModelView", {0.5f, 1}, {200, 200}, {0, -310}).AddComponent<engine::RawImage>();
    // The figure is only a picture, so it must not catch clicks.
    figure.raycastTarget = false;

    engine::GameObject& previous = HudTree::ButtonFace(header, "PreviousPlayer", {0, 1}, {100, 100}, {70, -200}, "<", p.panel);
    engine::GameObject& next = HudTree::ButtonFace(header, "NextPlayer", {1, 1}, {100, 100}, {-70, -200}, ">", p.panel);

    // Star-up: the button when enough cards are owned, else the cards still missing.
    engine::GameObject& starUp = HudTree::ButtonFace(header, "StarUpButton", {0.5f, 1}, {440, 100}, {0, -466}, "", p.gold);
    HudTree::Label(starUp, "Caption", {0.5f, 0.5f}, {420, 90}, {}, "", style.type.button, p.panel).SetTerm("STAR_UP");
    engine::Text& required = HudTree::Label(header, "RequiredCards", {0.5f, 1}, {640, 44}, {0, -440}, "", style.type.smallLabel, white);
    required.SetTerm("STAR_UP_REQUIRED_CARDS");
    engine::GameObject& plus = PanelTree::Placed(header, "PlusIcon", {0.5f, 1}, {44, 44}, {-300, -498});
    PanelTree::AddText(plus, "+", style.type.body, p.cash).bold = true;
    engine::GameObject& barNode = PanelTree::Placed(header, "AvailableCards", {0.5f, 1}, {520, 36}, {0, -498});
    auto& cards = CardScreenTree::AvailableCardsBar(barNode);

    const engine::Vector2 small{300, 90};
    engine::GameObject& compare = HudTree::ButtonFace(header, "CompareButton", {0.5f, 0}, small, {-330, 60}, "", p.panel);
    engine::GameObject& swap = HudTree::ButtonFace(header, "SwapButton", {0.5f, 0}, small, {0, 60}, "", p.panel);
    engine::GameObject& where = HudTree::ButtonFace(header, "WhereToGetButton", {0.5f, 0}, small, {330, 60}, "", p.panel);
    // Only the first entry names std::pair: the list's element type is deduced from it, and the
    // bare braces that follow are converted to that type.
    for (auto [node, term] : {std::pair{&compare, "COMPARE"}, {&swap, "SWAP"}, {&where, "WHERE_TO_GET"}})
        HudTree::Label(*node, "Caption", {0.5f, 0.5f}, {280, 80}, {}, "", style.type.smallLabel, white).SetTerm(term);

    // The two tabs, then their pages.
    auto tab = [&](const char* nodeName, const char* term, float x) -> std::pair<engine::Toggle*, engine::Text*> {
        // Two tabs of 508 centred at -262 and 262 reach 516 to each side, which is half of kWidth,
        // with a gap of 16 between them.
        engine::GameObject& node = PanelTree::Placed(content, nodeName, {0.5f, 1}, {508, 96}, {x, -800});
        engine::Image& face = PanelTree::AddImage(node, p.row);
        face.sprite = "Rounded";
        engine::Text& label = HudTree::Label(node, "Label", {0.5f, 0.5f}, {480, 90}, {}, "", style.type.button, white);
        label.SetTerm(term);
        auto& toggle = node.AddComponent<engine::Toggle>();
        CardScreenTree::TintWhenOn(toggle, face, p.row, p.panel);
        return {&toggle, &label};
    };
    // The bindings are const pointers to objects that can still be changed, so the toggles can be
    // switched on further down.
    const auto [statsTab, statsLabel] = tab("StatsTab", "STATS", -262);
    const auto [perksTab, perksLabel] = tab("PerksTab", "PERKS", 262);
    // A child of the tab's own node, so it moves and hides with the tab. Centred 20 left of and 10
    // below the corner with a size of 52, it sticks out by 6 to the right and 16 above.
    engine::GameObject& badgeNode = PanelTree::Placed(perksTab->gameObject(), "Badge", {1, 1}, {52, 52}, {-20, -10});
    auto& perksBadge = badgeNode.AddComponent<AttentionNotification>();
    perksBadge.attentionNotificationType = AttentionNotificationType::PerksToggle;
    perksBadge.iconImage = &PanelTree::AddImage(badgeNode, p.warning, false);
    perksBadge.iconImage->sprite = "Circle";
    perksBadge.countText = &PanelTree::AddText(PanelTree::Stretched(badgeNode, "Count"), "", style.type.badge, white);
    CardScreenTree::MakeExclusive({statsTab, perksTab});

    engine::GameObject& statsPage = PanelTree::Stretched(content, "StatsPage");
    PlayerUpgradeStatsController& statsController = StatRows(statsPage, kRowsTop);
    engine::GameObject& perksPage = PanelTree::Stretched(content, "PerksPage");
    auto& perks = perksPage.AddComponent<PerksPanelController>();
    for (int i = 0; i < 3; ++i) {
        // The same formula and start as the stat rows, so the rows stay in place when the tabs are
        // switched.
        engine::GameObject& row = PanelTree::Placed(perksPage, "Perk" + std::to_string(i + 1), {0.5f, 1}, {kWidth, kRowHeight},
                                                    {0, -kRowsTop - kRowHeight / 2 - i * (kRowHeight + kRowGap)});
        engine::Image& background = PanelTree::AddImage(row, p.row);
        background.sprite = "Rounded";
        engine::GameObject& mark = PanelTree::Placed(row, "Indicator", {0, 0.5f}, {56, 56}, {60, 0});
        engine::Image& indicator = PanelTree::AddImage(mark, p.gold, false);
        indicator.sprite = "Circle";
        auto& ui = row.AddComponent<PerkUI>();
        ui.backgroundImage = &background;
        ui.perkIndicatorImage = &indicator;
        ui.perkText = &HudTree::Label(row, "Description", {0, 0.5f}, {880, 140}, {560, 0}, "", style.type.smallLabel, white,
                                      engine::TextAlignment::MiddleLeft);
        ui.conditionText = &HudTree::Label(row, "Condition", {0, 0.5f}, {880, 60}, {560, 0}, "", style.type.body, p.mutedText,
                                           engine::TextAlignment::MiddleLeft);
        ui.activeBackgroundColor = p.row;
        ui.disabledBackgroundColor = p.panel;
        // Locked and disabled perks share a background, so these two colours do not tell them
        // apart.
        ui.lockedBackgroundColor = p.panel;
        ui.activeIndicatorColor = p.gold;
        ui.disabledIndicatorColor = p.disabled;
        // Pushed from top to bottom, so the list's order is the order on screen.
        perks.perkUIList.push_back(&ui);
    }
    // Matches the stats tab being the first choice below; the stats page is left active.
    perksPage.SetActive(false);

    // Placed under the content and not under the stats page, so hiding that page does not hide the
    // multipliers. The panel gets the group's node to switch it separately.
    const Multipliers multipliers = MultiplierToggles(content, kMultipliersBottom);
    engine::Toggle* x1 = multipliers.x1;
    engine::Toggle* x10 = multipliers.x10;
    engine::Toggle* xMax = multipliers.xMax;

    engine::GameObject& close = CardScreenTree::CloseButton(content);

    // The three header controllers are added only now because they point to texts made at
    // different places above. The income text is shared: the setter has it as its number field and
    // the effect as its earnings text.
    auto& earnings = header.AddComponent<PlayerEarningsTextSetter>();
    earnings.numberField = &income;
    earnings.numberRepField = &incomeUnit;
    earnings.incomeMultiplierText = &multiplier;
    auto& effect = header.AddComponent<PlayerEarningsEffectController>();
    effect.earningsParticle = &flash;
    effect.earningsText = &income;
    auto& levelSetter = header.AddComponent<PlayerLevelSetter>();
    levelSetter.playerLevelText = &level;

    // From here on every part exists, so the handles can be filled in one go. A new handle in the
    // panel's class needs its line here, since this function does not look parts up by node name.
    auto& panel = root.AddComponent<PlayerUpgradePanel>();
    panel.isPanelFullPanel = true;
    panel.playerName = &name;
    panel.rarityLocalize = &rarity;
    panel.starUpRequiredCardLocalize = &required;
    panel.plusIcon = &plus;
    panel.availableCardsUI = &cards;
    panel.playerCardStarUI = &stars;
    panel.playerUpgradeStatsController = &statsController;
    panel.playerEarningsTextSetter = &earnings;
    panel.playerLevelSetter = &levelSetter;
    panel.playerEarningsEffectController = &effect;
    panel.perksPanelController = &perks;
    panel.perksBadge = &perksBadge;
    // The buttons are fetched from the nodes made by ButtonFace and CloseButton, so those helpers
    // must put a Button on the very node they return.
    panel.comparePlayerButton = compare.GetComponent<engine::Button>();
    panel.swapPlayerButton = swap.GetComponent<engine::Button>();
    panel.switchPreviousPlayerButton = previous.GetComponent<engine::Button>();
    panel.switchNextPlayerButton = next.GetComponent<engine::Button>();
    panel.whereToGetThisCardButton = where.GetComponent<engine::Button>();
    panel.starUpReadyButton = starUp.GetComponent<engine::Button>();
    panel.closeButton = close.GetComponent<engine::Button>();
    panel.statsToggle = statsTab;
    panel.perksToggle = perksTab;
    panel.statsToggleText = statsLabel;
    panel.perksToggleText = perksLabel;
    panel.statsPanel = &statsPage;
    panel.perksPanel = &perksPage;
    panel.upgradeMultipliers = multipliers.group;
    panel.playerModelView = &figure;
    panel.upgradeMultiplier_1x_Toggle = x1;
    panel.upgradeMultiplier_10x_Toggle = x10;
    panel.upgradeMultiplier_Max_Toggle = xMax;
    // The first choices, set before the panel listens, so that start-up reports no click.
    statsTab->SetIsOn(true);
    // Agrees with the X1 that the panel's own multiplier field starts with; changing one without
    // the other would make the toggles and the prices disagree at first.
    x1->SetIsOn(true);
    return panel;
}
