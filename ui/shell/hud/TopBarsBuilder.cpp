/*
 * Assembles the top bar and the upper navigation bar as node trees and hands back the panel
 * component of each. Each builder makes a root, lays a band in it, fills the band with labels,
 * images or buttons, and then adds the panel and points its fields at the finished nodes. The
 * totals start as "0" and the level texts empty until the panel writes them. Colours, margins,
 * band heights and the sorting order come from ScreenStyle, and the second band is offset by the
 * height of the first.
 */
#include "ui/shell/hud/TopBarsBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/RectTransform.h"
#include "ui/shell/NotchController.h"
#include "ui/shell/PanelTree.h"
#include "ui/shell/ScreenStyle.h"
#include "ui/shell/buttons/ActionButtons.h"
#include "ui/shell/buttons/OpenBoosterPanel_Button.h"
#include "ui/shell/hud/HudTree.h"
#include "ui/shell/hud/ScaleTween.h"
#include "ui/shell/hud/StoreButtonController.h"
#include "ui/shell/hud/TopPanel.h"
#include "ui/shell/hud/UpperNavigationPanel.h"

namespace TopBarsBuilder {

using engine::TextAlignment;

TopPanel& BuildTopPanel(engine::GameObject& uiRoot) {
    const ScreenStyle& style = ScreenStyle::Instance();
    const auto& f = style.frame;
    engine::GameObject& root = PanelTree::Root(uiRoot, "TopPanel", style.sortingOrders.bars, f.referenceResolution);
    engine::GameObject& bar = HudTree::Band(root, "Bar", true, f.topBarHeight, 0);
    engine::GameObject& background = PanelTree::Stretched(bar, "Background");
    PanelTree::AddImage(background, style.palette.panel);

    const engine::Color white{1, 1, 1, 1};
    const float totals = style.type.totals;
    // Boxes are placed by their centres, hence the half widths in the offsets below. With a margin
    // of 40 and a text size of 50, the cash icon spans 40 to 90, the money box 102 to 402, and the
    // gold icon starts at 426.
    const float x0 = f.sideMargin;
    // Totals on the left: each icon at the height of its text, the amount after it.
    HudTree::Label(bar, "CashIcon", {0, 0.5f}, {totals, totals}, {x0 + totals / 2, 0}, "<sprite=1>", totals, white);
    auto& money = HudTree::Label(bar, "MoneyText", {0, 0.5f}, {300, 80}, {x0 + totals + 12 + 150, 0}, "0", totals,
                                 white, TextAlignment::MiddleLeft);
    // Counts on the money box being 300 wide, so a change of that width has to be made here too,
    // and in the 150 above that centres the box.
    const float goldX = x0 + totals + 12 + 300 + 24;
    HudTree::Label(bar, "GoldIcon", {0, 0.5f}, {totals, totals}, {goldX + totals / 2, 0}, "<sprite=0>", totals, white);
    auto& gold = HudTree::Label(bar, "GoldText", {0, 0.5f}, {200, 80}, {goldX + totals + 12 + 100, 0}, "0", totals,
                                white, TextAlignment::MiddleLeft);

    // Fame level on the right, its sub-level and XP bar under it.
    const float right = f.sideMargin;
    // Offsets on this side are negative, as they run inwards from the right edge. The level box
    // covers the 340 units next to the margin.
    auto& level = HudTree::Label(bar, "LevelText", {1, 0.5f}, {340, 60}, {-right - 170, 30}, "", style.type.body, white,
                                 TextAlignment::MiddleRight);
    auto& subLevel = HudTree::Label(bar, "SubLevelText", {1, 0.5f}, {110, 50}, {-right - 55, -32}, "",
                                    style.type.smallLabel, white, TextAlignment::MiddleRight);
    // The bar ends 120 units from the margin, which leaves a gap of 10 beside the 110 wide
    // sub-level box, and begins at 340, flush with the left edge of the level box.
    engine::GameObject& xpBack = PanelTree::Placed(bar, "XpBar", {1, 0.5f}, {220, 26}, {-right - 120 - 110, -32});
    PanelTree::AddImage(xpBack, style.palette.row, false).sprite = "Rounded";
    engine::Image& xpFill = PanelTree::AddImage(PanelTree::Stretched(xpBack, "Fill"), style.palette.xp, false);

    // Under the safe area's top edge; its background grows up to the screen's edge.
    bar.AddComponent<NotchController>(background.GetComponent<engine::RectTransform>());

    for (engine::Text* number : {&money, &gold, &level}) number->bold = true;

    auto& panel = root.AddComponent<TopPanel>();
    panel.moneyText = &money;
    panel.goldText = &gold;
    panel.levelText = &level;
    panel.subLevelText = &subLevel;
    panel.background = &background;
    panel.xpFill = &xpFill;
    panel.whiteFontColor = white;
    panel.blackFontColor = {0, 0, 0, 1};
    // The money bump takes its scale from the same style value as the pulse of the store's free
    // tag, so a change there alters both.
    panel.moneyBumpScale = style.motion.badgePulseScale;
    return panel;
}

namespace {

// While a free daily pack waits in the store, the button wears a pulsing "FREE" tag.
StoreButtonController& BuildStoreButtonLooks(engine::GameObject& button) {
    const ScreenStyle& style = ScreenStyle::Instance();
    auto& controller = button.AddComponent<StoreButtonController>();
    engine::Image* face = button.GetComponent<engine::Image>();
    controller.buttonImage = face;
    // Both looks get the sprite that the button already wears, so the button must have its image
    // before this call, and the tag is what sets the free mode apart.
    controller.freeButtonSprite = controller.normalButtonSprite = face ? face->sprite : std::string();
    engine::GameObject& tag = PanelTree::Placed(button, "FreeTag", {1, 1}, {96, 40}, {-40, -6});
    PanelTree::AddImage(tag, style.palette.cash, false).sprite = "Rounded";
    PanelTree::AddText(PanelTree::Stretched(tag, "Caption"), "", style.type.badge, {1, 1, 1, 1}).SetTerm("FREE_BADGE");
    tag.SetActive(false);
    controller.freeModeObjects = {&tag};
    // Half a second out and half a second back, without end. Auto-kill is off and the tween is
    // paused right away, so the controller receives it idle and can use it more than once.
    engine::tween::Tween& pulse = ScaleTween(tag, style.motion.badgePulseScale, 0.5f)
                                      .SetEase(engine::tween::Ease::InOutSine)
                                      .SetLoops(engine::tween::kInfiniteLoops, engine::tween::LoopType::Yoyo)
                                      .SetAutoKill(false);
    pulse.Pause();
    controller.tweenAnimations = {pulse};
    return controller;
}

} // namespace

UpperNavigationPanel& BuildUpperNavigationPanel(engine::GameObject& uiRoot) {
    const ScreenStyle& style = ScreenStyle::Instance();
    const auto& f = style.frame;
    engine::GameObject& root =
        PanelTree::Root(uiRoot, "UpperNavigationPanel", style.sortingOrders.bars, f.referenceResolution);
    engine::GameObject& bar = HudTree::Band(root, "Bar", true, f.upperNavigationHeight, f.topBarHeight);
    // The buttons are 20 units shorter than the band, which leaves 10 above and 10 below when they
    // are centred.
    const engine::Vector2 size{200, f.upperNavigationHeight - 20};
    HudTree::TermButtonFace(bar, "SettingsButton", {0, 0.5f}, size, {f.sideMargin + size.x / 2, 0}, "SETTINGS",
                        style.palette.row)
        .AddComponent<OpenSettings_Button>();
    engine::GameObject& store = HudTree::TermButtonFace(bar, "StoreButton", {1, 0.5f}, size,
                                                        {-f.sideMargin - size.x / 2, 0}, "STORE", style.palette.button);
    store.AddComponent<OpenStorePanel_Button>();
    auto& boosters = HudTree::TermButtonFace(bar, "BoostersButton", {0.5f, 0.5f}, size, {}, "BOOSTERS", style.palette.row)
                         .AddComponent<OpenBoosterPanel_Button>();
    auto& panel = root.AddComponent<UpperNavigationPanel>();
    panel.storeButtonController = &BuildStoreButtonLooks(store);
    panel.openBoosterPanelButton = &boosters;
    return panel;
}

} // namespace TopBarsBuilder
