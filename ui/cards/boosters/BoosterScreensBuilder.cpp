/*
 * Builds the node trees of the boosters list, the booster details screen and the cooldown-skip
 * popup, and hands the finished widgets to the components that drive them. Nodes are made parent
 * first, because a child is placed on its parent by an anchor and an offset to its centre. Texts
 * are made blank, or with a term where the wording is fixed, and the driving components fill in
 * the rest. The three public builders each return the panel component of their screen, with its
 * handles already set.
 */
#include "ui/cards/boosters/BoosterScreensBuilder.h"

#include "core/data/GameContstansHolder_SO.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/cards/boosters/BoosterContainerPanel.h"
#include "ui/cards/boosters/BoosterCooldownSkipPanel.h"
#include "ui/cards/boosters/BoosterDetailsPanel.h"
#include "ui/cards/boosters/BoostersPanel.h"
#include "ui/cards/details/BoosterDetailPanelControllers.h"
#include "ui/cards/inventory/InventoryCardItemBuilder.h"
#include "ui/cards/setters/BoosterCardWithImageControllerForBoosterCooldownSkipPanel.h"
#include "ui/cards/widgets/BoosterCardWithImageController.h"
#include "ui/cards/widgets/CardScreenTree.h"
#include "ui/shell/PanelTree.h"
#include "ui/shell/ScreenStyle.h"
#include "ui/shell/buttons/Booster_Button.h"
#include "ui/shell/buttons/BuyBoosterCooldownSkip_Button.h"
#include "ui/shell/buttons/RewardedButton.h"
#include "ui/shell/buttons/SkipBoosterCooldown_Button.h"
#include "ui/shell/hud/AsyncImageSpriteSetter.h"
#include "ui/shell/hud/HudTree.h"
#include "ui/shell/timers/CounterTimeTextSetter.h"
#include "ui/shell/widgets/SpriteSetterAdapter.h"
#include "ui/shell/buttons/RewardedButtonFace.h"

#include <string>

namespace {

// The list area is made 1500 high below kListTop. Six rows take 6 * 230 + 5 * 20 = 1480 of it; a
// seventh would start 1500 below the list's top edge and lie outside the area, so a change to the
// row height or gap also changes how many rows fit.
constexpr float kRowWidth = 1032, kRowHeight = 230, kRowGap = 20, kListTop = 250;

// "12 m 05 s": two numbers, each with its unit word.
CounterTimeTextSetter& Countdown(engine::GameObject& parent, const char* name, engine::Vector2 anchor, engine::Vector2 offset,
                                 engine::Color color) {
    const ScreenStyle& style = ScreenStyle::Instance();
    engine::GameObject& node = PanelTree::Placed(parent, name, anchor, {240, 50}, offset);
    auto& counter = node.AddComponent<CounterTimeTextSetter>();
    // A reference into the component: the four assignments below must reach the counter's own
    // elements, and a copy would leave it without texts.
    auto& elements = counter.TimerTextElements();
    auto text = [&](const char* part, float x, float width) {
        engine::Text& t = HudTree::Label(node, part, {0, 0.5f}, {width, 50}, {x, 0}, "", style.type.smallLabel, color);
        t.bold = true;
        return &t;
    };
    // The third number is the label's centre measured from the node's left edge, the fourth its
    // width. The number spans 2 to 58 and its unit 58 to 102, then the second pair runs from 112
    // to 168 and on to 212. Each unit touches its number, a gap of 10 parts the pairs, and the
    // whole stays inside the node's 240.
    elements.firstTimeText = text("FirstTime", 30, 56);
    elements.firstUnitText = text("FirstUnit", 80, 44);
    elements.secondTimeText = text("SecondTime", 140, 56);
    elements.secondUnitText = text("SecondUnit", 190, 44);
    return counter;
}

// The booster's card on the cooldown-skip popup: the rarity's card ground, the booster's picture,
// its name in black on a light plate, the number owned and the booster type's emblem.
BoosterCardWithImageControllerForBoosterCooldownSkipPanel& BuildSkipPopupBoosterCard(engine::GameObject& parent) {
    // The parts are stacked to fit a ground 330 high. Measured up from its bottom edge, the type
    // icon takes 19 to 73, the name plate 84 to 136, and the picture starts at about 155, so
    // raising any of them by much makes it run into the next.
    const ScreenStyle& style = ScreenStyle::Instance();
    const auto& p = style.palette;
    const engine::Color white{1, 1, 1, 1};
    engine::GameObject& node = PanelTree::Placed(parent, "BoosterCard", {0.5f, 1}, {240, 330}, {0, -315});
    engine::Image& ground = PanelTree::AddImage(node, white, false);
    engine::GameObject& picture = PanelTree::Placed(node, "Picture", {0.5f, 1}, {212, 159}, {0, -95});
    engine::Image& pictureImage = PanelTree::AddImage(picture, white, false);
    auto& pictureSetter = picture.AddComponent<AsyncImageSpriteSetter>();
    pictureSetter.image = &pictureImage;
    engine::GameObject& plate = PanelTree::Placed(node, "NamePlate", {0.5f, 0}, {212, 52}, {0, 110});
    PanelTree::AddImage(plate, {0.91f, 0.93f, 0.96f, 1}, false).sprite = "Rounded";
    engine::Text& cardName = HudTree::Label(plate, "Name", {0.5f, 0.5f}, {200, 48}, {}, "", style.type.smallLabel, {0, 0, 0, 1});
    cardName.bold = true;
    engine::GameObject& count = PanelTree::Placed(node, "Count", {1, 1}, {64, 40}, {-40, -28});
    PanelTree::AddImage(count, p.gold, false).sprite = "Rounded";
    engine::Text& countText = HudTree::Label(count, "Text", {0.5f, 0.5f}, {60, 38}, {}, "", style.type.badge, p.panel);
    countText.bold = true;
    engine::GameObject& icon = PanelTree::Placed(node, "TypeIcon", {0.5f, 0}, {72, 54}, {0, 46});
    engine::Image& iconImage = PanelTree::AddImage(icon, white, false);

    // The setter owns the two adapters made here, but the images they wrap belong to the card's
    // own nodes. Picture loading goes through the AsyncImageSpriteSetter instead, which got its
    // image above, before the setter is given a pointer to it.
    auto& setter = node.AddComponent<BoosterCardWithImageControllerForBoosterCooldownSkipPanel>();
    setter.nameText = &cardName;
    setter.backgroundImage = std::make_unique<ImageAdapter>(&ground);
    setter.cardImage = &pictureSetter;
    setter.existingCardsText = &countText;
    setter.iconImage = std::make_unique<ImageAdapter>(&iconImage);
    return setter;
}

// Builds the row with its controls for every state at once and leaves the choice between them to
// BoosterContainerPanel: nothing is hidden here, so a row looks right only after Init has run on
// it. The index sets nothing but the node's name, counted from 1, and the row's place in the list.
BoosterContainerPanel& BuildRow(engine::GameObject& parent, int index) {
    const ScreenStyle& style = ScreenStyle::Instance();
    const auto& p = style.palette;
    const engine::Color white{1, 1, 1, 1};
    // The offset is to the row's centre, hence the half height: index 0 sits at -115 and covers 0
    // to -230, index 1 sits at -365 and covers -250 to -480, which leaves the gap of 20 between
    // them.
    engine::GameObject& row = PanelTree::Placed(parent, "BoosterRow" + std::to_string(index + 1), {0.5f, 1},
                                                {kRowWidth, kRowHeight}, {0, -kRowHeight / 2 - index * (kRowHeight + kRowGap)});
    PanelTree::AddImage(row, p.row).sprite = "Rounded";
    // The booster's card at the row's left: the rarity's card ground and the booster's picture on it.
    engine::GameObject& art = PanelTree::Placed(row, "BoosterArt", {0, 0.5f}, {150, 206}, {95, 0});
    engine::Image& rarity = PanelTree::AddImage(art, white, false);
    engine::GameObject& picture = PanelTree::Placed(art, "Picture", {0.5f, 0.5f}, {134, 100}, {0, 8});
    engine::Image& pictureImage = PanelTree::AddImage(picture, white, false);
    auto& pictureSetter = picture.AddComponent<AsyncImageSpriteSetter>();
    pictureSetter.image = &pictureImage;

    // The hidden details button: the row's text part.
    engine::GameObject& details = PanelTree::Placed(row, "DetailsButton", {0, 0.5f}, {680, kRowHeight}, {360, 0});
    // The image is fully transparent, so the button can't be seen. It covers 20 to 700 of the
    // row's width, the booster's art included, and ends 62 before the use and skip buttons, which
    // begin at 1032 - 270 = 762. Widening it past that would lay it under them.
    PanelTree::AddImage(details, {0, 0, 0, 0});
    auto& detailsButton = details.AddComponent<engine::Button>();

    engine::Text& name = HudTree::Label(row, "Name", {0, 1}, {520, 56}, {450, -40}, "", style.type.body, white,
                                        engine::TextAlignment::MiddleLeft);
    name.bold = true;
    engine::Text& type = HudTree::Label(row, "Type", {0, 1}, {520, 40}, {450, -84}, "", style.type.badge, p.mutedText,
                                        engine::TextAlignment::MiddleLeft);
    engine::Text& info = HudTree::Label(row, "Info", {0, 1}, {540, 44}, {460, -128}, "", style.type.badge, white,
                                        engine::TextAlignment::MiddleLeft);
    engine::Text& count = HudTree::Label(row, "Count", {1, 1}, {120, 50}, {-80, -40}, "", style.type.body, p.gold);
    count.bold = true;

    // The bar covers 190 to 510 of the row's width, and the countdown node, 240 wide around 630,
    // begins at 510 where the bar ends. A longer bar needs the countdown moved by the same amount.
    engine::GameObject& bar = PanelTree::Placed(row, "TimerBar", {0, 0}, {320, 20}, {350, 34});
    PanelTree::AddImage(bar, p.panel, false).sprite = "Rounded";
    auto& slider = bar.AddComponent<engine::Slider>();
    // The slider only displays time; as an interactable one it could be changed by the player. Its
    // fill is a separate image, which the row's SetBar sets itself.
    slider.interactable = false;
    engine::Image& fill = PanelTree::AddImage(PanelTree::Stretched(bar, "Fill"), p.cash, false);
    CounterTimeTextSetter& running = Countdown(row, "RunningCountdown", {0, 0}, {630, 44}, white);

    // The active badge, the use button and the skip button share nearly the same spot at the row's
    // right. They don't cover one another because BoosterContainerPanel::SetState shows at most
    // one of them; a new state needs the same care there.
    engine::GameObject& activeNode = PanelTree::Placed(row, "Active", {1, 0.5f}, {240, 70}, {-150, 0});
    engine::Image& activeBg = PanelTree::AddImage(activeNode, p.cash, false);
    activeBg.sprite = "Rounded";
    engine::Text& active = HudTree::Label(activeNode, "Label", {0.5f, 0.5f}, {220, 60}, {}, "", style.type.smallLabel, white);
    active.SetTerm("ACTIVE");
    active.bold = true;

    engine::GameObject& use = HudTree::ButtonFace(row, "UseButton", {1, 0.5f}, {240, 100}, {-150, 0}, "", p.button);
    HudTree::Label(use, "Caption", {0.5f, 0.5f}, {220, 90}, {}, "", style.type.button, white).SetTerm("USE");
    // Raised by 10 to make room for the counter under it. In a row 230 high the button covers 75
    // to 175 from the bottom and the counter 11 to 61, so 14 stay free between them.
    engine::GameObject& skip = HudTree::ButtonFace(row, "SkipCooldownButton", {1, 0.5f}, {240, 100}, {-150, 10}, "", p.gold);
    HudTree::Label(skip, "Caption", {0.5f, 0.5f}, {220, 90}, {}, "", style.type.button, p.panel).SetTerm("SKIP");
    // The countdown is a child of this ground, so hiding the ground hides the numbers with it; the
    // row needs a handle only to the ground to switch both.
    engine::GameObject& cooldownBack = PanelTree::Placed(row, "CooldownCounter", {1, 0}, {240, 50}, {-150, 36});
    PanelTree::AddImage(cooldownBack, p.panel, false).sprite = "Rounded";
    CounterTimeTextSetter& cooldown = Countdown(cooldownBack, "Countdown", {0.5f, 0.5f}, {0, 0}, p.gold);

    auto& container = row.AddComponent<BoosterContainerPanel>();
    container.boosterNameText = &name;
    container.boosterTypeText = &type;
    container.infoText = &info;
    container.cardCountText = &count;
    // Two handles lead to one badge: the label is a child of the ground image's node. SetState
    // switches both together, and the label can be seen only while its parent is active too.
    container.activeText = &active;
    container.activeTextBackgroundImage = &activeBg;
    container.boosterBackgroundImage = &rarity;
    container.boosterImage = &pictureSetter;
    container.boosterTimerSlider = &slider;
    container.sliderFill = &fill;
    container.boosterTimerTextSetter = &running;
    container.cooldownCountTextSetter = &cooldown;
    container.useBoosterButton = &use.AddComponent<Booster_Button>();
    container.skipBoosterCooldownButton = &skip.AddComponent<SkipBoosterCooldown_Button>();
    container.cooldownCounterBackground = &cooldownBack;
    // The listener holds a handle and tests it before use, so a press that comes after the
    // container is gone does nothing.
    detailsButton.onClick.AddListener(
        [handle = engine::Handle<BoosterContainerPanel>(&container)] {
            if (handle) handle->OnClickShowBoosterDetailsFromHiddenButton();
        });
    return container;
}

} // namespace

// Builds the frame of the boosters list without any rows. The panel gets the list node as their
// parent and a function that makes one row for a given index, so the number of rows is decided
// while the program runs and not here.
BoostersPanel& BoosterScreensBuilder::BuildBoostersPanel(engine::GameObject& uiRoot) {
    const ScreenStyle& style = ScreenStyle::Instance();
    const auto& p = style.palette;
    engine::GameObject& root = PanelTree::Root(uiRoot, "BoostersPanel", CardScreenTree::FullScreenOrder(), style.frame.referenceResolution);
    CardScreenTree::Backdrop(root);
    engine::GameObject& content = CardScreenTree::Content(root);
    HudTree::Label(content, "Title", {0.5f, 1}, {700, 90}, {0, -90}, "", style.type.panelTitle, {1, 1, 1, 1}).SetTerm("BOOSTERS");
    engine::Text& total = HudTree::Label(content, "Total", {0.5f, 1}, {800, 50}, {0, -170}, "", style.type.body, p.mutedText);
    total.SetTerm("AVAILABLE_BOOSTERS");
    // The term's text takes the count as a parameter. The 0 is a starting value, so the line is
    // complete before the panel supplies the real total.
    total.SetParameter("TotalBoosterCardCount", "0");
    // Half the height is added to the offset because it leads to the centre: -250 - 750 = -1000
    // puts the top edge exactly kListTop below the content's top. If the height of 1500 changes,
    // the 750 has to change with it.
    engine::GameObject& list = PanelTree::Placed(content, "List", {0.5f, 1}, {kRowWidth, 1500}, {0, -kListTop - 750});
    engine::GameObject& empty = PanelTree::Placed(content, "NoBoosters", {0.5f, 0.5f}, {900, 200});
    HudTree::Label(empty, "Text", {0.5f, 0.5f}, {880, 180}, {}, "", style.type.body, p.mutedText).SetTerm("NO_BOOSTERS");
    // The notice starts hidden; the panel holds a handle to it and can show it in place of the
    // list.
    empty.SetActive(false);

    auto& panel = root.AddComponent<BoostersPanel>();
    panel.isPanelFullPanel = true;
    panel.boosterContainerParent = &list;
    panel.noBoosterPanel = &empty;
    panel.totalBoosterCardCountText = &total;
    // Captures nothing, so it stays valid after this builder returns, and BuildRow fetches the
    // style afresh at each call.
    panel.boosterContainerTemplate = [](engine::GameObject& parent, int index) -> BoosterContainerPanel& {
        return BuildRow(parent, index);
    };
    panel.closeButton = CardScreenTree::CloseButton(content).GetComponent<engine::Button>();
    return panel;
}

// Builds the details screen around two components: the detail body on the content node, which gets
// the widgets that show the card and its state, and BoosterDetailsPanel on the root, which opens
// and closes the screen and passes the card on to the body. The order number is one above that of
// the boosters list, from where this screen can be opened.
BoosterDetailsPanel& BoosterScreensBuilder::BuildDetailsPanel(engine::GameObject& uiRoot) {
    const ScreenStyle& style = ScreenStyle::Instance();
    const auto& p = style.palette;
    const engine::Color white{1, 1, 1, 1};
    engine::GameObject& root =
        PanelTree::Root(uiRoot, "BoosterDetailsPanel", CardScreenTree::FullScreenOrder() + 1, style.frame.referenceResolution);
    CardScreenTree::Backdrop(root);
    engine::GameObject& content = CardScreenTree::Content(root);
    auto& body = content.AddComponent<BoosterDetailPanelInInventoryController>();

    // The inventory's card face, enlarged; it shows the card and takes no press.
    const engine::Vector2 cardSize = InventoryCardItemBuilder::kCardSize;
    constexpr float kCardScale = 1.6f;
    // The scale enlarges the card around its centre, so the offset uses half the scaled height. A
    // card 300 high, for example, becomes 480; its centre lands at -110 - 240 = -350 and its top
    // edge stays at -110. Without the scale in the formula the top edge would rise by 90.
    engine::GameObject& cardSpot =
        PanelTree::Placed(content, "Card", {0.5f, 1}, cardSize, {0, -110 - cardSize.y * kCardScale / 2});
    cardSpot.localScale = {kCardScale, kCardScale, 1};
    engine::GameObject& card =
        InventoryCardItemBuilder::ShownOnly(InventoryCardItemBuilder::BuildBoosterCard(cardSpot));
    body.boosterCardWithImageController = card.GetComponent<BoosterCardInInventoryController>();

    // From here down the offsets are fixed and do not follow the card's size. This label's top
    // edge is at -670, so the card above stays clear of it up to a height of (670 - 110) / 1.6 =
    // 350 before scaling.
    body.boosterTypeText = &HudTree::Label(content, "Type", {0.5f, 1}, {900, 60}, {0, -700}, "", style.type.body, p.gold);
    body.boosterDetailsText =
        &HudTree::Label(content, "Details", {0.5f, 1}, {940, 150}, {0, -800}, "", style.type.body, white);
    // The details box is 150 high and ends 20 above the state badge, so wrapped text has that much
    // height before it reaches the badge.
    body.boosterDetailsText->wordWrap = true;

    // The state badge, with the bar and countdown of the time a running booster has left.
    engine::GameObject& badge = PanelTree::Placed(content, "State", {0.5f, 1}, {300, 70}, {0, -930});
    PanelTree::AddImage(badge, p.cash, false).sprite = "Rounded";
    engine::Text& state = HudTree::Label(badge, "Label", {0.5f, 0.5f}, {280, 60}, {}, "", style.type.smallLabel, white);
    state.bold = true;
    body.boosterStateIndicator = &badge;
    body.boosterStateLocalize = &state;
    engine::GameObject& bar = PanelTree::Placed(content, "ActiveBar", {0.5f, 1}, {600, 24}, {0, -1010});
    PanelTree::AddImage(bar, p.panel, false).sprite = "Rounded";
    // Here the fill follows the slider's change event, unlike in the list row. A value set without
    // notifying would therefore leave the fill where it was.
    auto& slider = bar.AddComponent<engine::Slider>();
    slider.interactable = false;
    engine::Image& fill = PanelTree::AddImage(PanelTree::Stretched(bar, "Fill"), p.cash, false);
    // The body sets the bar's value (the share of time left); the fill shows it.
    slider.onValueChanged.AddListener([handle = engine::Handle<engine::Image>(&fill)](float share) {
        if (handle) handle->SetFillAmount(share);
    });
    body.activeTimerSlider = &slider;
    body.activeTimerTextSetter = &Countdown(content, "ActiveCountdown", {0.5f, 1}, {0, -1070}, white);

    // At the bottom: use or find more, or skip the cooldown; never both panels.
    const engine::Vector2 buttonSize{560, style.sizes.buttonHeight};
    // The use panel and the skip panel have the same size and place, so showing both would lay one
    // over the other.
    engine::GameObject& usePanel = PanelTree::Placed(content, "UsePanel", {0.5f, 0}, {1000, 300}, {0, 260});
    engine::GameObject& use = HudTree::ButtonFace(usePanel, "UseButton", {0.5f, 0.5f}, buttonSize, {}, "", p.button);
    HudTree::Label(use, "Caption", {0.5f, 0.5f}, {540, 110}, {}, "", style.type.button, white).SetTerm("USE");
    // This button lies exactly on the use button, in the same size. The two are alternatives, and
    // the body gets a handle to each, so only one of them may be visible at a time.
    engine::GameObject& where = HudTree::ButtonFace(usePanel, "WhereToGetButton", {0.5f, 0.5f}, buttonSize, {}, "", p.row);
    HudTree::Label(where, "Caption", {0.5f, 0.5f}, {540, 110}, {}, "", style.type.button, white).SetTerm("WHERE_TO_GET");
    engine::GameObject& skipPanel = PanelTree::Placed(content, "SkipCooldownPanel", {0.5f, 0}, {1000, 300}, {0, 260});
    HudTree::Label(skipPanel, "CooldownLabel", {0.5f, 1}, {600, 50}, {0, -20}, "", style.type.smallLabel, p.mutedText)
        .SetTerm("COOLDOWN");
    CounterTimeTextSetter& cooldown = Countdown(skipPanel, "Countdown", {0.5f, 1}, {0, -80}, p.gold);
    engine::GameObject& skip = HudTree::ButtonFace(skipPanel, "SkipCooldownButton", {0.5f, 0}, buttonSize, {0, 80}, "", p.gold);
    HudTree::Label(skip, "Caption", {0.5f, 0.5f}, {540, 110}, {}, "", style.type.button, p.panel).SetTerm("SKIP");
    // Hidden until the body asks for it, so that the two panels do not overlap from the start.
    skipPanel.SetActive(false);
    body.useBoosterPanel = &usePanel;
    body.skipCooldownPanel = &skipPanel;
    body.useBoosterButton = use.GetComponent<engine::Button>();
    body.whereToGetThisCardButton = where.GetComponent<engine::Button>();
    body.skipCooldownButton = skip.GetComponent<engine::Button>();
    body.skipCooldownTimerTextSetter = &cooldown;

    auto& panel = root.AddComponent<BoosterDetailsPanel>();
    panel.isPanelFullPanel = true;
    // Over the boosters list or the inventory, which wait under it in the main lane.
    panel.queueType = QueueType::Sub;
    panel.boosterDetailPanelController = &body;
    panel.closeButton = CardScreenTree::CloseButton(content).GetComponent<engine::Button>();
    return panel;
}

// Builds the popup with two ways to end the cooldown side by side, the ad on the left and the
// purchase on the right. Its card, timer and button actions are bound only when
// BoosterCooldownSkipPanel opens, so apart from the fixed terms the labels stay blank until then.
BoosterCooldownSkipPanel& BoosterScreensBuilder::BuildCooldownSkipPanel(engine::GameObject& uiRoot) {
    const ScreenStyle& style = ScreenStyle::Instance();
    const auto& p = style.palette;
    const engine::Color white{1, 1, 1, 1};
    engine::GameObject& card = HudTree::PopupCard(uiRoot, "BoosterCooldownSkipPanel", {900, 960});
    // PopupCard returns the inner card, and the popup's root is its parent. The widgets go on the
    // card, while the panel component goes on the root.
    engine::GameObject& root = *card.parent();
    HudTree::Label(card, "Title", {0.5f, 1}, {820, 90}, {0, -80}, "", style.type.panelTitle, white).SetTerm("SKIP_COOLDOWN");
    // The card takes 150 to 480 below the popup's top edge. The title ends at 125 and the
    // booster's name begins at 500, so there is little room for it to grow.
    auto& boosterCard = BuildSkipPopupBoosterCard(card);
    engine::Text& name = HudTree::Label(card, "BoosterName", {0.5f, 1}, {820, 60}, {0, -530}, "", style.type.body, p.gold);
    name.bold = true;
    HudTree::Label(card, "CooldownLabel", {0.5f, 1}, {820, 50}, {0, -600}, "", style.type.smallLabel, p.mutedText).SetTerm("COOLDOWN");
    CounterTimeTextSetter& countdown = Countdown(card, "Countdown", {0.5f, 1}, {0, -660}, white);

    // With a width of 380 and centres 200 to either side, the buttons cover -390 to -10 and 10 to
    // 390. That leaves 20 between them and 60 to each edge of the popup, which is 900 wide.
    const engine::Vector2 size{380, style.sizes.buttonHeight};
    engine::GameObject& ad = HudTree::ButtonFace(card, "RewardedButton", {0.5f, 0}, size, {-200, 120}, "", p.row);
    HudTree::Label(ad, "Caption", {0.5f, 0.5f}, {360, 110}, {}, "", style.type.button, white).SetTerm("WATCH_AD");
    engine::GameObject& buy = HudTree::ButtonFace(card, "BuyButton", {0.5f, 0}, size, {200, 120}, "", p.button);
    engine::Text& price = HudTree::Label(buy, "Price", {0.5f, 0.5f}, {360, 110}, {}, "", style.type.button, white);
    price.bold = true;
    engine::GameObject& close = HudTree::ButtonFace(card, "CloseButton", {1, 1}, {90, 90}, {-60, -60}, "X", p.row);

    auto& panel = root.AddComponent<BoosterCooldownSkipPanel>();
    panel.boosterCardWithImageControllerForBoosterCooldownSkipPanel = &boosterCard;
    panel.boosterNameText = &name;
    panel.cooldownCountTextSetter = &countdown;
    auto& buyButton = buy.AddComponent<BuyBoosterCooldownSkip_Button>();
    // The price label is made without text, and the button component gets it here so that the
    // price can be written when the card is known.
    buyButton.priceText = &price;
    panel.buyButton = &buyButton;
    panel.rewardedButton = &ad.AddComponent<RewardedButton>();
    // Comes after AddComponent because the call needs the finished button component as well as its
    // node.
    RewardedButtonFace::AddVideoIcon(ad, *panel.rewardedButton.Get());
    panel.closeButton = close.GetComponent<engine::Button>();
    return panel;
}
