/*
 * Builds the node trees of the court screens in code: the scrolling courts list, the upgrade
 * panel, the reroll popup and the level-up popup. Each public function makes a root under the UI
 * root, fills it with labels, images and buttons, then adds the screen's component and points its
 * fields at those nodes. The helpers in the unnamed namespace build the repeated pieces, and the
 * perk row serves both the upgrade panel and the reroll popup. No court is bound here, so many
 * texts start empty and are filled in later through the components.
 */
#include "ui/cards/courts/CourtScreensBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "ui/cards/courts/CourtEarningsEffectController.h"
#include "ui/cards/courts/CourtEarningsTextSetter.h"
#include "ui/cards/courts/CourtLevelUpPanel.h"
#include "ui/cards/courts/CourtPerkUI.h"
#include "ui/cards/courts/CourtStatHolder.h"
#include "ui/cards/courts/CourtUpgradePanel.h"
#include "ui/cards/courts/CourtStatsPanel.h"
#include "ui/cards/courts/CourtsPanel.h"
#include "ui/cards/courts/RequirementsPanelUI.h"
#include "ui/cards/courts/RerollPerkPopup.h"
#include "ui/cards/courts/UnlockConditionUI.h"
#include "core/data/AllMaps_SO.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "ui/shell/buttons/GoToCourt_Button.h"
#include "ui/shell/PanelTree.h"
#include "ui/shell/ScreenStyle.h"
#include "ui/shell/buttons/CloseButtons.h"
#include "ui/shell/buttons/CourtUpgrade_Button.h"
#include "ui/shell/buttons/ReRollCourtPerkOpenPopupButton.h"
#include "ui/shell/buttons/RewardedButtonKinds.h"
#include "ui/shell/hud/AsyncImageSpriteSetter.h"
#include "ui/shell/hud/HudTree.h"
#include "ui/cards/widgets/CardScreenTree.h"
#include "ui/shell/buttons/RewardedButtonFace.h"

namespace {

using engine::TextAlignment;

// One upgradable part of a court: the type its row's holder and button work on, the row's node
// name and the term of its caption. The pointers refer to string literals, so nothing here has to
// be freed.
struct PartLook {
    MapUpgradeType type;
    const char* name;
    const char* term;
};
// The order here is the order of the rows from top to bottom and of courtStatHolders in the
// upgrade panel. A further entry makes a further row, and perksTop, which counts on three parts,
// has to change with it.
constexpr PartLook kParts[] = {
    {MapUpgradeType::FLOOR, "FloorRow", "FLOOR"},
    {MapUpgradeType::SPECTATOR, "SpectatorRow", "SPECTATOR"},
    {MapUpgradeType::HOOP, "HoopRow", "HOOP"},
};
// Offsets are measured from the card's top, so y is negative going down. Rows 180 high at a step
// of 200 leave 20 between them, with centres at -500, -700 and -900.
constexpr float kCardWidth = 1000, kRowWidth = 920, kRowHeight = 180, kRowStep = 200, kFirstRowY = -500;

// The card sits between the top bars and the lower bars, which stay in view.
engine::Vector2 CardOffset(const ScreenStyle& style) {
    // Half the difference between the lower and the upper bars moves a centred card to the middle
    // of the free area. With 300 units of bars below and 200 above, the offset is +50 and the card
    // moves up.
    const auto& f = style.frame;
    return {0, ((f.slotButtonsHeight + f.lowerNavigationHeight) - (f.topBarHeight + f.upperNavigationHeight)) / 2};
}

// Builds the row of one part with its centre at y and returns its holder, wired to the level text,
// the bar's fill and the button. The level text is blank and the bar empty until the holder's Init
// binds a court.
CourtStatHolder& BuildRow(engine::GameObject& card, const PartLook& look, float y) {
    const ScreenStyle& style = ScreenStyle::Instance();
    const auto& p = style.palette;
    const engine::Color white{1, 1, 1, 1};
    engine::GameObject& row = PanelTree::Placed(card, look.name, {0.5f, 1}, {kRowWidth, kRowHeight}, {0, y});
    PanelTree::AddImage(row, p.row, false).sprite = "Rounded";
    HudTree::Label(row, "Name", {0, 1}, {520, 60}, {300, -45}, "", style.type.body, white, TextAlignment::MiddleLeft)
        .SetTerm(look.term);
    auto& level = HudTree::Label(row, "LevelText", {0, 1}, {520, 50}, {300, -98}, "", style.type.smallLabel, p.mutedText,
                                 TextAlignment::MiddleLeft);
    // The bar is a plain track image with a stretched fill on top, not an engine::Slider. The
    // holder's subLevelSlider is therefore the fill image, and progress is shown through its fill
    // amount.
    engine::GameObject& bar = PanelTree::Placed(row, "SubLevelSlider", {0, 0}, {520, 18}, {300, 30});
    PanelTree::AddImage(bar, p.panel, false);
    engine::Image& fill = PanelTree::AddImage(PanelTree::Stretched(bar, "Fill"), p.xp, false);
    fill.SetFillAmount(0);

    engine::GameObject& face =
        HudTree::ButtonFace(row, "UpgradeButton", {1, 0.5f}, {300, style.sizes.buttonHeight}, {-175, 0}, "", p.button);
    // The button and the holder below take the same type. They must agree, or the row would show
    // one part while its button stood for another.
    auto& button = CourtUpgrade_Button::AddTo(face, look.type);

    auto& holder = row.AddComponent<CourtStatHolder>();
    holder.mapUpgradeType = look.type;
    holder.levelText = &level;
    holder.subLevelSlider = &fill;
    holder.upgradeButton = &button;
    return holder;
}

// Rows 72 high at a step of 80 leave 8 between them. kPerkRows is a float like the measures beside
// it; comparing it with an int loop counter is exact for so small a number.
constexpr float kPerkRowHeight = 72, kPerkRowStep = 80, kPerkRows = 3;

// A court perk row: the state dot, the perk's text or its unlock level, and the reroll button.
CourtPerkUI& BuildPerkRow(engine::GameObject& card, int index, float y, bool rewardedReroll) {
    const ScreenStyle& style = ScreenStyle::Instance();
    const auto& p = style.palette;
    const engine::Color white{1, 1, 1, 1};
    // Node names count from 1 while index counts from 0, so index 0 gives PerkRow1.
    engine::GameObject& row =
        PanelTree::Placed(card, "PerkRow" + std::to_string(index + 1), {0.5f, 1}, {kRowWidth, kPerkRowHeight}, {0, y});
    engine::Image& background = PanelTree::AddImage(row, p.row, false);
    background.sprite = "Rounded";
    engine::GameObject& dot = PanelTree::Placed(row, "Indicator", {0, 0.5f}, {32, 32}, {40, 0});
    engine::Image& indicator = PanelTree::AddImage(dot, p.cash, false);
    indicator.sprite = "Circle";
    auto& text = HudTree::Label(row, "PerkText", {0, 0.5f}, {620, 64}, {380, 0}, "", style.type.badge, white,
                                TextAlignment::MiddleLeft);
    // The condition panel covers the same 620 by 64 area as the perk text, so showing both at once
    // would print one over the other. Inside it the locked word takes the first 200 units and the
    // unlock level runs from 210 to 590.
    engine::GameObject& condition = PanelTree::Placed(row, "ConditionPanel", {0, 0.5f}, {620, 64}, {380, 0});
    auto& locked = HudTree::Label(condition, "LockedText", {0, 0.5f}, {200, 60}, {100, 0}, "", style.type.smallLabel,
                                  p.mutedText, TextAlignment::MiddleLeft);
    locked.SetTerm("LOCKED");
    auto& level = HudTree::Label(condition, "ConditionText", {0, 0.5f}, {380, 60}, {400, 0}, "", style.type.smallLabel, p.gold,
                                 TextAlignment::MiddleLeft);
    engine::GameObject& reroll =
        HudTree::ButtonFace(row, "RerollButton", {1, 0.5f}, {200, 60}, {-115, 0}, "", rewardedReroll ? p.button : p.xp);
    HudTree::Label(reroll, "Caption", {0.5f, 0.5f}, {190, 56}, {}, "", style.type.smallLabel, white).SetTerm("REROLL");

    auto& ui = row.AddComponent<CourtPerkUI>();
    ui.perkPanelBackgroundImage = &background;
    ui.perkIndicatorImage = &indicator;
    ui.perkText = &text;
    ui.conditionPanel = &condition;
    ui.conditionText = &level;
    ui.lockedText = &locked;
    // The component keeps the colours of its states, so it can restyle the row without the
    // palette. The row is built in its active colours: the background, the dot and the text above
    // already match the active entries.
    ui.activePerkPanelBackgroundColor = p.row;
    ui.deactivePerkPanelBackgroundColor = p.panel;
    ui.perkPanelLockedBackgroundColor = p.backdrop;
    ui.activeIndicatorColor = p.cash;
    ui.deactiveIndicatorColor = p.mutedText;
    ui.lockedIndicatorColor = p.disabled;
    ui.activePerkTextColor = white;
    ui.deactivePerkTextColor = p.mutedText;
    // Exactly one of the two reroll handles is set. The upgrade panel passes false and gets the
    // button that opens the reroll popup; the popup passes true and gets the ad button, whose
    // component must exist before the video icon is added, since the icon call takes it.
    if (rewardedReroll) {
        auto& rewarded = reroll.AddComponent<ReRollCourtPerkRewardedButton>();
        ui.reRollCourtPerkRewardedButton = &rewarded;
        RewardedButtonFace::AddVideoIcon(reroll, rewarded);
    }
    else ui.reRollCourtPerkOpenPopupButton = &reroll.AddComponent<ReRollCourtPerkOpenPopupButton>();
    // Starts hidden, because the reroll belongs to an unlocked perk and no perk is bound yet.
    reroll.SetActive(false);
    return ui;
}

// A list card and its gap together take 560 + 30 = 590 units of the scrolling content.
constexpr float kListCardWidth = 940, kListCardHeight = 560, kListGap = 30, kRequirementRows = 3;

// Builds one line of a court's unlock requirements: text, progress bar and check mark. Three rows
// at a step of 58 have their centres at -80, -138 and -196; the last ends at -224, inside the
// panel's height of 250.
UnlockConditionUI& BuildRequirementRow(engine::GameObject& panel, int index) {
    const ScreenStyle& style = ScreenStyle::Instance();
    const auto& p = style.palette;
    engine::GameObject& row = PanelTree::Placed(panel, "Requirement" + std::to_string(index), {0.5f, 1}, {880, 56},
                                                {0, -80 - index * 58.0f});
    auto& text = HudTree::Label(row, "Text", {0, 0.5f}, {560, 50}, {290, 0}, "", style.type.smallLabel, {1, 1, 1, 1},
                                TextAlignment::MiddleLeft);
    engine::GameObject& bar = PanelTree::Placed(row, "Bar", {1, 0.5f}, {200, 18}, {-170, 0});
    PanelTree::AddImage(bar, p.panel, false);
    auto& slider = bar.AddComponent<engine::Slider>();
    // The slider only displays progress, so the player must not be able to drag it.
    slider.interactable = false;
    engine::Image& fill = PanelTree::AddImage(PanelTree::Stretched(bar, "Fill"), p.xp, false);
    fill.SetFillAmount(0);
    // The open and the completed mark share one spot, so one of them has to be hidden for the
    // other to read clearly. The component gets both nodes for that.
    engine::GameObject& open = PanelTree::Placed(row, "CheckMark", {1, 0.5f}, {36, 36}, {-25, 0});
    PanelTree::AddImage(open, p.panel, false).sprite = "Rounded";
    engine::GameObject& done = PanelTree::Placed(row, "CheckMarkCompleted", {1, 0.5f}, {36, 36}, {-25, 0});
    PanelTree::AddImage(done, p.cash, false).sprite = "Rounded";
    auto& ui = row.AddComponent<UnlockConditionUI>();
    ui.reqText = &text;
    ui.checkMark = &open;
    ui.checkMarkCompleted = &done;
    ui.slider = &slider;
    ui.fillImage = &fill;
    ui.uncompletedFillColor = p.xp;
    ui.completedFillColor = p.cash;
    // The card has a fixed set of rows, so each stays out of sight until a requirement is put in
    // it.
    row.SetActive(false);
    return ui;
}

// Builds the list card of one court and returns its component with the nodes wired. The index only
// sets the node's name and place. The card holds the pieces for every state at once, such as the
// padlock, the earnings and the buy button, and CourtStatsPanel gets handles to them.
CourtStatsPanel& BuildCourtCard(engine::GameObject& content, int index) {
    const ScreenStyle& style = ScreenStyle::Instance();
    const auto& p = style.palette;
    const engine::Color white{1, 1, 1, 1};
    // The centre lies at -(280 + 30) - index * 590, so the first card is at -310 and the second at
    // -900. That leaves 30 units above the first card and between neighbours.
    engine::GameObject& card = PanelTree::Placed(content, "Court" + std::to_string(index), {0.5f, 1},
                                                 {kListCardWidth, kListCardHeight},
                                                 {0, -(kListCardHeight / 2 + kListGap) - index * (kListCardHeight + kListGap)});
    PanelTree::AddImage(card, p.row).sprite = "Rounded";
    engine::GameObject& art = PanelTree::Placed(card, "CourtImage", {0, 1}, {240, 240}, {150, -150});
    engine::Image& artImage = PanelTree::AddImage(art, white, false);
    engine::GameObject& locked = PanelTree::Stretched(art, "LockedBackground");
    PanelTree::AddImage(locked, {0, 0, 0, 0.45f}, false).sprite = "Rounded";
    // The padlock over the grey art, with its word under it.
    engine::GameObject& lock = PanelTree::Placed(art, "LockIcon", {0.5f, 0.5f}, {220, 180}, {0, 0});
    PanelTree::AddImage(PanelTree::Placed(lock, "Padlock", {0.5f, 1}, {96, 96}, {0, -58}), white, false).sprite = "LockIcon";
    HudTree::Label(lock, "Text", {0.5f, 0}, {220, 56}, {0, 34}, "", style.type.body, white).SetTerm("LOCKED");
    // The court's badge on the art's corner.
    engine::GameObject& badge = PanelTree::Placed(art, "CourtIcon", {1, 1}, {64, 64}, {-38, -38});
    engine::Image& badgeImage = PanelTree::AddImage(badge, white, false);
    // The panel is given this setter and not the image, so the badge's sprite goes through the
    // setter.
    auto& badgeSetter = badge.AddComponent<AsyncImageSpriteSetter>();
    badgeSetter.image = &badgeImage;

    auto& name = HudTree::Label(card, "CourtName", {0, 1}, {600, 60}, {600, -60}, "", style.type.body, white,
                                TextAlignment::MiddleLeft);
    engine::GameObject& levelBack = PanelTree::Placed(card, "CourtLevelBackground", {0, 1}, {600, 44}, {600, -112});
    auto& level = HudTree::Label(levelBack, "CourtLevel", {0.5f, 0.5f}, {600, 44}, {0, 0}, "", style.type.smallLabel,
                                 p.mutedText, TextAlignment::MiddleLeft);
    engine::GameObject& best = PanelTree::Placed(card, "ProfitableBackground", {0, 1}, {600, 40}, {600, -156});
    HudTree::Label(best, "Text", {0.5f, 0.5f}, {600, 40}, {0, 0}, "", style.type.smallLabel, p.gold, TextAlignment::MiddleLeft)
        .SetTerm("MOST_PROFITABLE");
    engine::GameObject& earningsNode = PanelTree::Placed(card, "Earnings", {0, 1}, {600, 44}, {600, -200});
    auto& earning = HudTree::Label(earningsNode, "EarningsText", {0, 0.5f}, {300, 50}, {150, 0}, "", style.type.smallLabel,
                                   p.cash, TextAlignment::MiddleLeft);
    earning.SetRichText(true);
    earning.SetTerm("COURT_INCOME_PER_MINUTE");
    auto& multiplier = HudTree::Label(earningsNode, "MultiplierText", {0, 0.5f}, {280, 50}, {450, 0}, "",
                                      style.type.smallLabel, white, TextAlignment::MiddleLeft);
    // The multiplier is handed over here as a plain text, while the upgrade panel uses
    // multiplierLocalize with a term for the same component.
    auto& earnings = card.AddComponent<CourtEarningsTextSetter>();
    earnings.earningLocalize = &earning;
    earnings.multiplierText = &multiplier;

    engine::GameObject& players = PanelTree::Placed(card, "PlayersBackground", {0, 1}, {600, 64}, {600, -262});
    std::vector<engine::Image*> faces;
    // Five faces 64 wide at a step of 68 leave 4 units between them, with centres at 32, 100, 168,
    // 236 and 304.
    for (int i = 0; i < 5; ++i) {
        // The faces keep the slot buttons' shape.
        engine::GameObject& face = PanelTree::Placed(players, "Slot" + std::to_string(i), {0, 0.5f}, {64, 54}, {32 + i * 68.0f, 0});
        faces.push_back(&PanelTree::AddImage(face, p.row, false));
    }

    const engine::Vector2 buttonSize{280, 90};
    // The go and buy buttons have the same size and place, so at most one of them should be
    // visible. The panel receives both nodes, besides the button components, to switch them.
    engine::GameObject& go = HudTree::ButtonFace(card, "GoToCourtButton", {1, 1}, buttonSize, {-160, -270}, "", p.panel);
    auto& goText = PanelTree::AddText(PanelTree::Stretched(go, "Caption"), "", style.type.smallLabel, white);
    auto& goButton = go.AddComponent<GoToCourt_Button>();
    goButton.text = &goText;
    goButton.image = go.GetComponent<engine::Image>();
    // Both states use the same sprite, so the two colours below are what tells them apart.
    goButton.goToCourtBackgroundSprite = goButton.youAreHereBackgroundSprite = "Rounded";
    goButton.goToCourtColor = white;
    goButton.youAreHereColor = p.gold;
    engine::GameObject& buy = HudTree::ButtonFace(card, "BuyCourtButton", {1, 1}, buttonSize, {-160, -270}, "", p.button);
    auto& price = PanelTree::AddText(PanelTree::Stretched(buy, "Price"), "", style.type.smallLabel, white);
    auto& buyButton = buy.AddComponent<BuyCourt_Button>();
    buyButton.image = buy.GetComponent<engine::Image>();
    buyButton.text = &price;

    engine::GameObject& requirements = PanelTree::Placed(card, "Requirements", {0.5f, 0}, {kListCardWidth, 250}, {0, 135});
    auto& header = HudTree::Label(requirements, "Header", {0.5f, 1}, {880, 50}, {0, -30}, "", style.type.smallLabel,
                                  p.mutedText, TextAlignment::MiddleLeft);
    header.SetTerm("UNLOCK_REQUIREMENTS");
    auto& requirementsUi = requirements.AddComponent<RequirementsPanelUI>();
    requirementsUi.requirementHeaderText = &header.gameObject();
    for (int i = 0; i < kRequirementRows; ++i) requirementsUi.unlockConditionUIList.push_back(&BuildRequirementRow(requirements, i));
    // The block starts hidden as well as its rows, so both the panel and a row must be switched on
    // before a requirement appears.
    requirements.SetActive(false);

    auto& court = card.AddComponent<CourtStatsPanel>();
    court.courtImage = &artImage;
    court.courtIcon = &badgeSetter;
    court.courtName = &name;
    court.courtLevel = &level;
    court.lockIcon = &lock;
    court.courtLevelBackgroundImage = &levelBack;
    court.profitableBackgroundImage = &best;
    court.lockedBackgroundImage = &locked;
    court.playersBackgroundImage = &players;
    court.earningsTexts = &earningsNode;
    court.mapRequirementsUI = &requirementsUi;
    court.courtEarningsTextSetter = &earnings;
    // The list is moved out, so faces must not be read after this line.
    court.playerImages = std::move(faces);
    // Despite their names, these three fields take palette colours, not sprites.
    court.lockedSprite = p.panel;
    court.unlockableSprite = p.gold;
    court.addSprite = p.cash;
    court.buyColor = p.button;
    court.buyDisabledColor = p.disabled;
    court.goToCourtButton = &goButton;
    court.goToCourtNode = &go;
    court.buyCourtButton = &buyButton;
    court.buyCourtNode = &buy;
    return court;
}

} // namespace

namespace CourtScreensBuilder {

// Builds the courts list with one card per court. The number of courts is read from AllMaps_SO
// during this call, so the court data has to be in place before it; a court added later gets no
// card.
CourtsPanel& BuildCourtsPanel(engine::GameObject& uiRoot) {
    const ScreenStyle& style = ScreenStyle::Instance();
    const auto& f = style.frame;
    const auto& p = style.palette;
    engine::GameObject& root = PanelTree::Root(uiRoot, "CourtsPanel", style.sortingOrders.panels, f.referenceResolution);
    // The navy ground of the card screens, below the top bar.
    CardScreenTree::Backdrop(root);
    // The title bar of 110 units and the viewport fill what the bars leave free. With a reference
    // height of 1920, 200 of bars above and 300 below, the viewport starts at 310 and is 1920 -
    // 200 - 110 - 300 = 1310 high.
    const float top = f.topBarHeight + f.upperNavigationHeight, bottom = f.slotButtonsHeight + f.lowerNavigationHeight;
    engine::GameObject& title = HudTree::Band(root, "TitleBar", true, 110, top);
    HudTree::Label(title, "Title", {0.5f, 0.5f}, {700, 90}, {0, 0}, "", style.type.panelTitle, {1, 1, 1, 1}).SetTerm("COURTS");
    HudTree::ButtonFace(title, "CloseButton", {1, 0.5f}, {96, 96}, {-80, 0}, "X", p.row).AddComponent<CloseCourtsPanel_Button>();

    engine::GameObject& view = HudTree::Band(root, "Viewport", true, f.referenceResolution.y - top - 110 - bottom, top + 110);
    // The mask graphic is off and the image is fully transparent, so the viewport clips the cards
    // without drawing a ground of its own.
    view.AddComponent<engine::Mask>().showMaskGraphic = false;
    PanelTree::AddImage(view, {1, 1, 1, 0});
    engine::GameObject& content = PanelTree::Placed(view, "Content", {0.5f, 1}, {kListCardWidth, 100});
    const std::size_t courts = AllMaps_SO::Instance().Map_SOs().size();
    auto& contentRect = *content.GetComponent<engine::RectTransform>();
    // With the pivot at the top centre the content grows downward, and position 0 puts its top
    // edge on the viewport's. The computed height replaces the 100 given above: three courts need
    // 30 + 3 * 590 = 1800, which leaves 30 under the last card.
    contentRect.pivot = {0.5f, 1};
    contentRect.sizeDelta = {kListCardWidth, kListGap + courts * (kListCardHeight + kListGap)};
    contentRect.anchoredPosition = {0, 0};
    auto& scroll = view.AddComponent<engine::ScrollRect>();
    scroll.content = &contentRect;
    scroll.horizontal = false;

    auto& panel = root.AddComponent<CourtsPanel>();
    panel.isPanelFullPanel = true;
    panel.scrollRect = &scroll;
    // Cards are added in index order, so a card has the same index in courtStatsPanels as its
    // court has in Map_SOs.
    for (std::size_t i = 0; i < courts; ++i) panel.courtStatsPanels.push_back(&BuildCourtCard(content, static_cast<int>(i)));
    return panel;
}


// Builds the panel that upgrades one court: its name, level and earnings at the top, a row per
// part under them and the perk rows at the bottom.
CourtUpgradePanel& BuildCourtUpgradePanel(engine::GameObject& uiRoot) {
    const ScreenStyle& style = ScreenStyle::Instance();
    const auto& p = style.palette;
    const engine::Color white{1, 1, 1, 1};
    engine::GameObject& root =
        PanelTree::Root(uiRoot, "CourtUpgradePanel", style.sortingOrders.panels, style.frame.referenceResolution);
    // The black layer's alpha is what the brightness leaves over: a brightness of 0.3 gives an
    // alpha of 0.7, so the court behind keeps 30 percent of its light.
    PanelTree::AddImage(PanelTree::Stretched(root, "Dim"), {0, 0, 0, 1 - style.motion.popupCourtBrightness});
    // The last part row has its centre at -900 and its lower edge at -990; 20 more gives -1010 as
    // the top of the perks. The card is then 1010 + 3 * 80 + 20 = 1270 high. The 2 is the number
    // of steps between three parts.
    const float perksTop = kFirstRowY - 2 * kRowStep - kRowHeight / 2 - 20;
    const float height = -perksTop + kPerkRows * kPerkRowStep + 20;
    engine::GameObject& card = PanelTree::Placed(root, "Card", {0.5f, 0.5f}, {kCardWidth, height}, CardOffset(style));
    PanelTree::AddImage(card, p.popupCard).sprite = "Rounded";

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
    // The sparkle over the earnings at each upgrade.
    engine::GameObject& sparkle = PanelTree::Placed(card, "EarningsEffect", {0.5f, 1}, {560, 110}, {0, -325});
    PanelTree::AddImage(sparkle, white, false).sprite = "EarningsSparkle";
    sparkle.SetActive(false);
    auto& effect = card.AddComponent<CourtEarningsEffectController>();
    effect.earningsParticle = &sparkle;
    effect.earningsText = &earning;

    // The court's art and badge at the card's top left.
    engine::GameObject& art = PanelTree::Placed(card, "CourtImage", {0, 1}, {200, 200}, {140, -290});
    engine::Image& artImage = PanelTree::AddImage(art, white, false);
    engine::GameObject& badge = PanelTree::Placed(art, "CourtIcon", {1, 1}, {56, 56}, {-32, -32});
    engine::Image& badgeImage = PanelTree::AddImage(badge, white, false);
    auto& badgeSetter = badge.AddComponent<AsyncImageSpriteSetter>();
    badgeSetter.image = &badgeImage;

    auto& panel = root.AddComponent<CourtUpgradePanel>();
    panel.courtNameText = &name;
    panel.courtLevelText = &level;
    panel.courtEarningsTextSetter = &earnings;
    panel.courtEarningsEffectController = &effect;
    panel.courtImage = &artImage;
    panel.courtIcon = &badgeSetter;
    panel.profitableIndicator = &best.gameObject();
    float y = kFirstRowY;
    for (const PartLook& look : kParts) {
        panel.courtStatHolders.push_back(&BuildRow(card, look, y));
        y -= kRowStep;
    }
    // Half a row below perksTop and then steps of 80 put the centres at -1046, -1126 and -1206.
    // The last row ends at -1242, 28 units above the card's lower edge.
    for (int i = 0; i < kPerkRows; ++i)
        panel.courtPerkUIs.push_back(&BuildPerkRow(card, i, perksTop - kPerkRowHeight / 2 - i * kPerkRowStep, false));
    return panel;
}

// Builds the popup that rerolls a single perk. It uses the same perk row as the upgrade panel,
// here with the ad button.
RerollPerkPopup& BuildRerollPerkPopup(engine::GameObject& uiRoot) {
    const ScreenStyle& style = ScreenStyle::Instance();
    const auto& p = style.palette;
    engine::GameObject& card = HudTree::PopupCard(uiRoot, "RerollPerkPopup", {1000, 400});
    // PopupCard returns the card, and the popup's root is its parent. The component goes on the
    // root, as with the other screens.
    engine::GameObject& root = *card.parent();
    HudTree::Label(card, "Title", {0.5f, 1}, {760, 90}, {0, -70}, "", style.type.panelTitle, {1, 1, 1, 1}).SetTerm("REROLL_PERK");
    HudTree::Label(card, "Info", {0.5f, 1}, {900, 70}, {0, -160}, "", style.type.body, p.mutedText).SetTerm("REROLL_PERK_INFO");
    auto& popup = root.AddComponent<RerollPerkPopup>();
    popup.courtPerkUI = &BuildPerkRow(card, 0, -300, true);
    // The popup takes the plain engine::Button, where the other screens put a close component of
    // their own on the button.
    popup.closeButton = HudTree::ButtonFace(card, "CloseButton", {1, 1}, {90, 90}, {-60, -60}, "X", p.row).GetComponent<engine::Button>();
    return popup;
}

// Builds the popup shown for an upgraded part, with the old level, the new level and a view of the
// part's model.
CourtLevelUpPanel& BuildCourtLevelUpPanel(engine::GameObject& uiRoot) {
    const ScreenStyle& style = ScreenStyle::Instance();
    const auto& p = style.palette;
    const engine::Color white{1, 1, 1, 1};
    engine::GameObject& card = HudTree::PopupCard(uiRoot, "CourtLevelUpPanel", {860, 1160});
    engine::GameObject& root = *card.parent();

    auto& kind = HudTree::Label(card, "UpgradeTypeText", {0.5f, 1}, {780, 90}, {0, -90}, "", style.type.panelTitle, white);
    // The levels over the part's model: a hoop's old one stands under the old level on the left,
    // the new one under the new level on the right.
    auto& before = HudTree::Label(card, "CurrentLevel", {0.5f, 1}, {300, 90}, {-160, -200}, "", style.type.panelTitle, p.mutedText);
    // The old and the new level use the same term, so each label needs its own number from the
    // panel.
    before.SetTerm("LEVEL_NUMBER");
    HudTree::Label(card, "Arrow", {0.5f, 1}, {120, 90}, {0, -200}, ">", style.type.panelTitle, p.gold);
    auto& after = HudTree::Label(card, "NextLevel", {0.5f, 1}, {300, 90}, {160, -200}, "", style.type.panelTitle, p.cash);
    after.SetTerm("LEVEL_NUMBER");
    // The view reaches from -260 to -740, between the level labels, which end at -245, and the
    // info text, which starts at -740. It is no raycast target, so it doesn't catch pointer input.
    auto& modelView = PanelTree::Placed(card, "ModelView", {0.5f, 1}, {480, 480}, {0, -500}).AddComponent<engine::RawImage>();
    modelView.raycastTarget = false;
    auto& info = HudTree::Label(card, "DetailedInfo", {0.5f, 1}, {760, 160}, {0, -820}, "", style.type.body, white);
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
    panel.modelView = &modelView;
    return panel;
}

} // namespace CourtScreensBuilder
