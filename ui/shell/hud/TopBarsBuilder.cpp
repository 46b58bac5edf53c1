#include "ui/shell/hud/TopBarsBuilder.h"

#include "ui/shell/buttons/OpenBoosterPanel_Button.h"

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
    const float x0 = f.sideMargin;
    // Totals on the left: each icon at the height of its text, the amount after it.
    HudTree::Label(bar, "CashIcon", {0, 0.5f}, {totals, totals}, {x0 + totals / 2, 0}, "<sprite=1>", totals, white);
    auto& money = HudTree::Label(bar, "MoneyText", {0, 0.5f}, {300, 80}, {x0 + totals + 12 + 150, 0}, "0", totals,
                                 white, TextAlignment::MiddleLeft);
    const float goldX = x0 + totals + 12 + 300 + 24;
    HudTree::Label(bar, "GoldIcon", {0, 0.5f}, {totals, totals}, {goldX + totals / 2, 0}, "<sprite=0>", totals, white);
    auto& gold = HudTree::Label(bar, "GoldText", {0, 0.5f}, {200, 80}, {goldX + totals + 12 + 100, 0}, "0", totals,
                                white, TextAlignment::MiddleLeft);

    // Fame level on the right, its sub-level and XP bar under it.
    const float right = f.sideMargin;
    auto& level = HudTree::Label(bar, "LevelText", {1, 0.5f}, {340, 60}, {-right - 170, 30}, "", style.type.body, white,
                                 TextAlignment::MiddleRight);
    auto& subLevel = HudTree::Label(bar, "SubLevelText", {1, 0.5f}, {110, 50}, {-right - 55, -32}, "",
                                    style.type.smallLabel, white, TextAlignment::MiddleRight);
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
    panel.moneyBumpScale = style.motion.badgePulseScale;
    return panel;
}

UpperNavigationPanel& BuildUpperNavigationPanel(engine::GameObject& uiRoot) {
    const ScreenStyle& style = ScreenStyle::Instance();
    const auto& f = style.frame;
    engine::GameObject& root =
        PanelTree::Root(uiRoot, "UpperNavigationPanel", style.sortingOrders.bars, f.referenceResolution);
    engine::GameObject& bar = HudTree::Band(root, "Bar", true, f.upperNavigationHeight, f.topBarHeight);
    const engine::Vector2 size{200, f.upperNavigationHeight - 20};
    HudTree::TermButtonFace(bar, "SettingsButton", {0, 0.5f}, size, {f.sideMargin + size.x / 2, 0}, "SETTINGS",
                        style.palette.row)
        .AddComponent<OpenSettings_Button>();
    HudTree::TermButtonFace(bar, "StoreButton", {1, 0.5f}, size, {-f.sideMargin - size.x / 2, 0}, "STORE",
                        style.palette.button)
        .AddComponent<OpenStorePanel_Button>();
    HudTree::TermButtonFace(bar, "BoostersButton", {0.5f, 0.5f}, size, {}, "BOOSTERS", style.palette.row)
        .AddComponent<OpenBoosterPanel_Button>();
    return root.AddComponent<UpperNavigationPanel>();
}

} // namespace TopBarsBuilder
