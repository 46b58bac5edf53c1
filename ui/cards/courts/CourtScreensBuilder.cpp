#include "ui/cards/courts/CourtScreensBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/cards/courts/CourtEarningsTextSetter.h"
#include "ui/cards/courts/CourtLevelUpPanel.h"
#include "ui/cards/courts/CourtStatHolder.h"
#include "ui/cards/courts/CourtUpgradePanel.h"
#include "ui/shell/PanelTree.h"
#include "ui/shell/ScreenStyle.h"
#include "ui/shell/buttons/CloseButtons.h"
#include "ui/shell/buttons/CourtUpgrade_Button.h"
#include "ui/shell/hud/HudTree.h"

namespace {

using engine::TextAlignment;

struct PartLook {
    MapUpgradeType type;
    const char* name;
    const char* term;
};
constexpr PartLook kParts[] = {
    {MapUpgradeType::FLOOR, "FloorRow", "FLOOR"},
    {MapUpgradeType::SPECTATOR, "SpectatorRow", "SPECTATOR"},
    {MapUpgradeType::HOOP, "HoopRow", "HOOP"},
};
constexpr float kCardWidth = 1000, kRowWidth = 920, kRowHeight = 210, kRowStep = 240, kFirstRowY = -520;

// The card sits between the top bars and the lower bars, which stay in view.
engine::Vector2 CardOffset(const ScreenStyle& style) {
    const auto& f = style.frame;
    return {0, ((f.slotButtonsHeight + f.lowerNavigationHeight) - (f.topBarHeight + f.upperNavigationHeight)) / 2};
}

CourtStatHolder& BuildRow(engine::GameObject& card, const PartLook& look, float y) {
    const ScreenStyle& style = ScreenStyle::Instance();
    const auto& p = style.palette;
    const engine::Color white{1, 1, 1, 1};
    engine::GameObject& row = PanelTree::Placed(card, look.name, {0.5f, 1}, {kRowWidth, kRowHeight}, {0, y});
    PanelTree::AddImage(row, p.row, false).sprite = "Rounded";
    HudTree::Label(row, "Name", {0, 1}, {520, 60}, {300, -50}, "", style.type.body, white, TextAlignment::MiddleLeft)
        .SetTerm(look.term);
    auto& level = HudTree::Label(row, "LevelText", {0, 1}, {520, 50}, {300, -110}, "", style.type.smallLabel, p.mutedText,
                                 TextAlignment::MiddleLeft);
    engine::GameObject& bar = PanelTree::Placed(row, "SubLevelSlider", {0, 0}, {520, 18}, {300, 40});
    PanelTree::AddImage(bar, p.panel, false);
    engine::Image& fill = PanelTree::AddImage(PanelTree::Stretched(bar, "Fill"), p.xp, false);
    fill.SetFillAmount(0);

    engine::GameObject& face =
        HudTree::ButtonFace(row, "UpgradeButton", {1, 0.5f}, {300, style.sizes.buttonHeight}, {-175, 0}, "", p.button);
    auto& price = PanelTree::AddText(PanelTree::Stretched(face, "Price"), "", style.type.smallLabel, white);
    auto& maxed = PanelTree::AddText(PanelTree::Stretched(face, "MaxedOut"), "", style.type.smallLabel, {0, 0, 0, 1});
    maxed.SetTerm("MAXED_OUT");
    maxed.gameObject().SetActive(false);
    auto& button = face.AddComponent<CourtUpgrade_Button>();
    button.mapUpgradeType = look.type;
    button.upgradePriceText = &price;
    button.maxedOutText = &maxed;
    button.buttonImage = face.GetComponent<engine::Image>();
    button.defaultSprite = p.button;
    button.disabledSprite = p.disabled;
    button.maxedoutSprite = p.mutedText;

    auto& holder = row.AddComponent<CourtStatHolder>();
    holder.mapUpgradeType = look.type;
    holder.levelText = &level;
    holder.subLevelSlider = &fill;
    holder.upgradeButton = &button;
    return holder;
}

} // namespace

namespace CourtScreensBuilder {

CourtUpgradePanel& BuildCourtUpgradePanel(engine::GameObject& uiRoot) {
    const ScreenStyle& style = ScreenStyle::Instance();
    const auto& p = style.palette;
    const engine::Color white{1, 1, 1, 1};
    engine::GameObject& root =
        PanelTree::Root(uiRoot, "CourtUpgradePanel", style.sortingOrders.panels, style.frame.referenceResolution);
    PanelTree::AddImage(PanelTree::Stretched(root, "Dim"), {0, 0, 0, 1 - style.motion.popupCourtBrightness});
    const float height = kFirstRowY * -1 + 2 * kRowStep + kRowHeight / 2 + 40;
    engine::GameObject& card = PanelTree::Placed(root, "Card", {0.5f, 0.5f}, {kCardWidth, height}, CardOffset(style));
    PanelTree::AddImage(card, p.panel).sprite = "Rounded";

    HudTree::Label(card, "Title", {0.5f, 1}, {760, 80}, {0, -70}, "", style.type.panelTitle, white).SetTerm("COURT_UPGRADES");
    engine::GameObject& close = HudTree::ButtonFace(card, "CloseButton", {1, 1}, {96, 96}, {-70, -70}, "X", p.row);
    close.AddComponent<CloseCourtUpgradePanel_Button>();
    auto& name = HudTree::Label(card, "CourtName", {0.5f, 1}, {860, 60}, {0, -160}, "", style.type.body, white);
    auto& level = HudTree::Label(card, "CourtLevelText", {0.5f, 1}, {860, 50}, {0, -215}, "", style.type.smallLabel, p.mutedText);
    auto& best = HudTree::Label(card, "ProfitableIndicator", {0.5f, 1}, {860, 44}, {0, -265}, "", style.type.smallLabel, p.gold);
    best.SetTerm("MOST_PROFITABLE");
    auto& earning = HudTree::Label(card, "EarningsText", {0.5f, 1}, {860, 60}, {0, -325}, "", style.type.body, p.cash);
    earning.SetRichText(true);
    earning.SetTerm("COURT_INCOME_PER_MINUTE");
    auto& multiplier = HudTree::Label(card, "MultiplierText", {0.5f, 1}, {860, 50}, {0, -385}, "", style.type.smallLabel, white);
    multiplier.SetTerm("COURT_MULTIPLIER");

    auto& earnings = card.AddComponent<CourtEarningsTextSetter>();
    earnings.earningLocalize = &earning;
    earnings.multiplierLocalize = &multiplier;

    auto& panel = root.AddComponent<CourtUpgradePanel>();
    panel.courtNameText = &name;
    panel.courtLevelText = &level;
    panel.courtEarningsTextSetter = &earnings;
    panel.profitableIndicator = &best.gameObject();
    float y = kFirstRowY;
    for (const PartLook& look : kParts) {
        panel.courtStatHolders.push_back(&BuildRow(card, look, y));
        y -= kRowStep;
    }
    return panel;
}

CourtLevelUpPanel& BuildCourtLevelUpPanel(engine::GameObject& uiRoot) {
    const ScreenStyle& style = ScreenStyle::Instance();
    const auto& p = style.palette;
    const engine::Color white{1, 1, 1, 1};
    engine::GameObject& root =
        PanelTree::Root(uiRoot, "CourtLevelUpPanel", style.sortingOrders.popups, style.frame.referenceResolution);
    PanelTree::AddImage(PanelTree::Stretched(root, "Dim"), {0, 0, 0, 1 - style.motion.popupCourtBrightness});
    engine::GameObject& card = PanelTree::Placed(root, "Card", {0.5f, 0.5f}, {860, 760});
    PanelTree::AddImage(card, p.panel).sprite = "Rounded";

    auto& kind = HudTree::Label(card, "UpgradeTypeText", {0.5f, 1}, {780, 90}, {0, -90}, "", style.type.panelTitle, white);
    auto& before = HudTree::Label(card, "CurrentLevel", {0.5f, 1}, {300, 90}, {-220, -260}, "", style.type.panelTitle, p.mutedText);
    before.SetTerm("LEVEL_NUMBER");
    HudTree::Label(card, "Arrow", {0.5f, 1}, {120, 90}, {0, -260}, ">", style.type.panelTitle, p.gold);
    auto& after = HudTree::Label(card, "NextLevel", {0.5f, 1}, {300, 90}, {220, -260}, "", style.type.panelTitle, p.cash);
    after.SetTerm("LEVEL_NUMBER");
    auto& info = HudTree::Label(card, "DetailedInfo", {0.5f, 1}, {760, 160}, {0, -430}, "", style.type.body, white);
    info.SetTerm("COURT_PART_INFO");

    engine::GameObject& close =
        HudTree::ButtonFace(card, "CloseButton", {0.5f, 0}, {420, style.sizes.buttonHeight}, {0, 110}, "", p.button);
    PanelTree::AddText(PanelTree::Stretched(close, "Caption"), "", style.type.button, white).SetTerm("CONTINUE");
    close.AddComponent<CloseCourtLevelUpPanel_Button>();

    auto& panel = root.AddComponent<CourtLevelUpPanel>();
    panel.upgradeTypeText = &kind;
    panel.currentLevelLocalize = &before;
    panel.nextLevelLocalize = &after;
    panel.detailedInfo = &info;
    return panel;
}

} // namespace CourtScreensBuilder
