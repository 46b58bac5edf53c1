/*
 * Builds two popups of the store in code: the drop rates, and the details of one item with its
 * pack view, buy buttons and possible cards. Each builder makes the objects, adds the components
 * that drive them, and hands those components pointers to the texts, images and panels they will
 * fill. The drop rate panel has to be built first, because the detail popup's rates button keeps a
 * reference to it. Rate rows and buy buttons start inactive, and the two views inside the detail
 * card start with their canvases off, so nothing of them shows until their components ask for it.
 */
#include "store/page/StoreItemDetailBuilder.h"

#include "core/data/GameContstansHolder_SO.h"
#include "core/data/GlobalVariablesHolder_SO.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "store/items/BuyButtonWithGold.h"
#include "store/items/BuyButtonWithInApp.h"
#include "store/items/BuyButtonWithStock.h"
#include "store/page/BuyButtonAffordability.h"
#include "store/page/DropRatePanel.h"
#include "store/page/PossibleItemsInStoreItemDetailPanel.h"
#include "store/page/StoreDetailInfoItems.h"
#include "store/page/StoreItemDetailPanel.h"
#include "store/page/StoreItemDetailUI.h"
#include "ui/cards/widgets/StoreDetailCardItemBuilder.h"
#include "ui/shell/BasicPanel.h"
#include "ui/shell/PanelTree.h"
#include "ui/shell/ScreenStyle.h"
#include "ui/shell/buttons/CloseButtons.h"
#include "ui/shell/hud/HudTree.h"
#include "ui/shell/widgets/VerticalGridScrollBuilder.h"

#include <string>

namespace StoreItemDetailBuilder {

namespace {

using engine::GameObject;
using engine::TextAlignment;
using engine::Vector2;

const engine::Color kWhite{1, 1, 1, 1};
// The detail popup's fixed offsets are worked out for this size. The card list, for example, ends
// 1340 below the top edge, which leaves 220 for the back button, so a new height means checking
// those offsets too.
constexpr Vector2 kCardSize{980, 1560};

const ScreenStyle& Style() { return ScreenStyle::Instance(); }

engine::Text& Label(GameObject& parent, const char* name, Vector2 anchor, Vector2 size, Vector2 offset, float fontSize,
                    engine::Color colour, bool bold = false, TextAlignment alignment = TextAlignment::MiddleCenter) {
    // The text starts empty; callers give it a term, or leave it for a component to fill through
    // the pointer they store.
    engine::Text& text = HudTree::Label(parent, name, anchor, size, offset, "", fontSize, colour, alignment);
    text.bold = bold;
    text.smallestShrink = Style().type.smallestShrink;
    return text;
}

// A part of a panel that shows and hides on its own canvas, drawn with the panel.
GameObject& SubPanel(GameObject& parent, const char* name) {
    // Both parts start off, so the view neither draws nor takes presses until they are switched
    // on. The object itself stays active.
    GameObject& node = PanelTree::Stretched(parent, name);
    node.AddComponent<engine::Canvas>().SetEnabled(false);
    node.AddComponent<engine::GraphicRaycaster>().SetEnabled(false);
    return node;
}

// Makes a button of the given type at the bottom centre of its parent, with the price text inset
// by 15 at the sides and 10 above and below. The type must have a priceText member. Gold and cash
// ask for the affordability look; the free, video and real-money buttons go without it.
template <typename Button>
Button& BuyButton(GameObject& parent, const char* name, Vector2 size, Vector2 offset, engine::Color colour, bool withLook) {
    GameObject& face = HudTree::ButtonFace(parent, name, {0.5f, 0}, size, offset, "", colour);
    engine::Text& price = Label(face, "Price", {0.5f, 0.5f}, {size.x - 30, size.y - 20}, {}, Style().type.button, kWhite, true);
    auto& button = face.AddComponent<Button>();
    button.priceText = &price;
    if (withLook) {
        auto& look = face.AddComponent<BuyButtonAffordability>();
        look.button = &button;
        look.face = face.GetComponent<engine::Image>();
        look.priceText = &price;
        // These must be the colours the face and the price were built with, since the look is
        // given them as the button's own.
        look.faceColor = colour;
        look.priceColor = kWhite;
    }
    face.SetActive(false);
    return button;
}

// One rate row: its label on the left, its rate on the right.
DropRatePanel::Row RateRow(GameObject& list, int index, std::string term, std::string prefix, engine::Color colour) {
    // Rows are 72 apart and 64 high, which leaves a gap of 8: index 0 sits at -40, index 2 at
    // -184. The index also keeps names apart where rows share a term, as in DROP_RATE_PLAYER2 and
    // DROP_RATE_PLAYER3.
    GameObject& row = PanelTree::Placed(list, term + std::to_string(index), {0.5f, 1}, {760, 64}, {0, -40 - index * 72.0f});
    PanelTree::AddImage(row, Style().palette.row, false).sprite = "Rounded";
    // Offsets run to the middle of a text, so a left margin of 24 plus half of the width 520 gives
    // 284. The rate mirrors this from the right edge with 24 and half of 200.
    engine::Text& name = Label(row, "Name", {0, 0.5f}, {520, 56}, {24 + 260, 0}, Style().type.smallLabel, colour, true,
                               TextAlignment::MiddleLeft);
    name.SetTerm(term);
    // The rarity's name is translated here, once, and goes into the row's term as plain text. The
    // cash and gold rows pass no prefix and so get no parameter.
    if (!prefix.empty()) name.SetParameter("rarity", engine::Localization::Default().Translate(prefix));
    engine::Text& rate = Label(row, "Rate", {1, 0.5f}, {200, 56}, {-24 - 100, 0}, Style().type.smallLabel, kWhite, true,
                               TextAlignment::MiddleRight);
    row.SetActive(false);
    return {&row, &rate};
}

} // namespace

DropRatePanel& BuildDropRatePanel(GameObject& uiRoot) {
    const auto& p = Style().palette;
    const auto& constants = GameContstansHolder_SO::Instance();
    // Two steps above the popups' sorting order, because this panel is opened from the detail
    // popup and has to lie over it.
    GameObject& root = PanelTree::Root(uiRoot, "DropRatePanel", Style().sortingOrders.popups + 2, Style().frame.referenceResolution);
    PanelTree::AddImage(PanelTree::Stretched(root, "Dim"), {0, 0, 0, 0.6f});
    GameObject& card = PanelTree::Placed(root, "Card", {0.5f, 0.5f}, {880, 1500});
    PanelTree::AddImage(card, p.popupCard).sprite = "Rounded";
    Label(card, "Title", {0.5f, 1}, {800, 90}, {0, -70}, Style().type.panelTitle, kWhite, true).SetTerm("DROP_RATES");
    GameObject& list = PanelTree::Placed(card, "Rows", {0.5f, 1}, {800, 1200}, {0, -140 - 600});

    auto& panel = root.AddComponent<DropRatePanel>();
    // One counter runs through all the rows, so the order of these blocks is the order on screen:
    // cash at 0, gold at 1, then the player rarities from 2, then the boosters. A row added in
    // between moves those after it down.
    int index = 0;
    panel.cashRate = RateRow(list, index++, "DROP_RATE_CASH", "", p.cash);
    panel.coinRate = RateRow(list, index++, "DROP_RATE_GOLD", "", p.gold);
    for (int r = 0; r < kRarityCount; ++r) {
        const auto rarity = static_cast<Rarity>(r);
        panel.playerRatesByEnumSort[rarity] =
            RateRow(list, index++, "DROP_RATE_PLAYER", constants.RarityPlayerLocalizeName()[rarity], constants.RarityColors()[rarity]);
    }
    for (int r = 0; r < kRarityCount; ++r) {
        const auto rarity = static_cast<Rarity>(r);
        panel.boosterRatesByEnumSort[rarity] =
            RateRow(list, index++, "DROP_RATE_BOOSTER", constants.RarityPlayerLocalizeName()[rarity], constants.RarityColors()[rarity]);
    }
    // The loop goes over the panel's own two members by pointer, so what is stored through row
    // lands in the panel. Unlike the rarity rows, these also keep their name text and background,
    // which can then change with the featured item.
    for (DropRatePanel::FeaturedRow* row : {&panel.featuredPlayer, &panel.featuredbooster}) {
        const bool player = row == &panel.featuredPlayer;
        GameObject& node = PanelTree::Placed(list, player ? "FeaturedPlayer" : "FeaturedBooster", {0.5f, 1}, {760, 64},
                                             {0, -40 - index * 72.0f});
        engine::Image& background = PanelTree::AddImage(node, p.row, false);
        background.sprite = "Rounded";
        row->object = &node;
        row->background = &background;
        row->nameText = &Label(node, "Name", {0, 0.5f}, {520, 56}, {24 + 260, 0}, Style().type.smallLabel, kWhite, true,
                               TextAlignment::MiddleLeft);
        row->rateText = &Label(node, "Rate", {1, 0.5f}, {200, 56}, {-24 - 100, 0}, Style().type.smallLabel, kWhite, true,
                               TextAlignment::MiddleRight);
        node.SetActive(false);
    }
    // Colours by rarity for the panel to use later; no row is painted here. Each rarity needs an
    // entry, even though the text colour is white for them all.
    for (int r = 0; r < kRarityCount; ++r) {
        const auto rarity = static_cast<Rarity>(r);
        panel.backgroundsByRarity[rarity] = constants.RarityPlayerUiElementsDict()[rarity].storeOfferBackgroundColor;
        panel.textColorsByRarity[rarity] = kWhite;
    }
    GameObject& close = HudTree::ButtonFace(card, "CloseButton", {1, 1}, {90, 90}, {-60, -60}, "X", p.row);
    // The listener holds a handle and tests it at the press, rather than keeping a bare reference
    // to the panel.
    close.GetComponent<engine::Button>()->onClick.AddListener([handle = engine::Handle<DropRatePanel>(&panel)] {
        if (handle) handle->ClosePanel();
    });
    return panel;
}

StoreItemDetailPanel& BuildDetailPopup(GameObject& uiRoot, DropRatePanel& dropRates) {
    const auto& p = Style().palette;
    GameObject& card = HudTree::PopupCard(uiRoot, "StoreItemDetailPanel", kCardSize);
    // PopupCard returns the card, not the popup's root. The panel component goes on the root,
    // which holds the whole popup, while the component that fills in the item goes on the card.
    GameObject& root = *card.parent();
    auto& popup = root.AddComponent<StoreItemDetailPanel>();
    auto& ui = card.AddComponent<StoreItemDetailUI>();
    popup.storeItemDetailUi = &ui;
    popup.contentTransform = &card;
    ui.backGroundImages = {card.GetComponent<engine::Image>()};

    // The pack view: name, the large pack, its entries and the buy buttons.
    GameObject& packView = SubPanel(card, "PackPanel");
    ui.packPanel = &packView.AddComponent<BasicPanel>();
    auto& name = packView.AddComponent<PackNameUIForStoreItem>();
    name.packNameText = &Label(packView, "PackName", {0.5f, 1}, {860, 90}, {0, -80}, Style().type.panelTitle, kWhite, true);
    ui.packNameUiForStoreItem = &name;

    GameObject& pack = PanelTree::Placed(packView, "LargePack", {0.5f, 1}, {420, 520}, {0, -160 - 260});
    engine::Image& packFace = PanelTree::AddImage(pack, kWhite, false);
    packFace.sprite = "Rounded";
    GameObject& band = PanelTree::Placed(pack, "Band", {0.5f, 0.5f}, {420, 110}, {0, -60});
    PanelTree::AddImage(band, {0, 0, 0, 0.3f}, false);
    HudTree::Label(pack, "Mark", {0.5f, 0.5f}, {260, 160}, {0, 110}, "<sprite=6>", 130, kWhite);
    // The same object is handed out twice: the item's view gets the image, to change its look, and
    // the popup gets the object itself.
    ui.largePack = &packFace;
    popup.largePack = &pack;
    const auto& colours = GameContstansHolder_SO::Instance().RarityColors();
    // The places count. Common fills both 0 and 1, so rare is at 2, epic at 3 and legendary at 4;
    // dropping the repeat would move each later colour down by one.
    ui.cardPackTextures = {colours[Rarity::COMMON], colours[Rarity::COMMON], colours[Rarity::RARE], colours[Rarity::EPIC],
                           colours[Rarity::LEGENDARY]};

    // The stock panel: a sold-out daily pack's time to its restock.
    GameObject& stock = PanelTree::Placed(packView, "StockPanel", {0.5f, 1}, {560, 80}, {0, -710});
    PanelTree::AddImage(stock, p.row, false).sprite = "Rounded";
    auto& stockUi = stock.AddComponent<StockPanelUI>();
    Label(stock, "Label", {0, 0.5f}, {260, 60}, {20 + 130, 0}, Style().type.smallLabel, p.mutedText, false, TextAlignment::MiddleLeft)
        .SetTerm("RESTOCK_IN");
    // Each time and its unit meet edge to edge: a time centred on 320 and 56 wide ends at 348,
    // where the unit centred on 370 and 44 wide begins. The second pair lies 120 further right.
    auto timeText = [&](const char* part, float x, float width) {
        return &Label(stock, part, {0, 0.5f}, {width, 56}, {x, 0}, Style().type.smallLabel, p.gold, true);
    };
    stockUi.timerTextElements.firstTimeText = timeText("FirstTime", 320, 56);
    stockUi.timerTextElements.firstUnitText = timeText("FirstUnit", 370, 44);
    stockUi.timerTextElements.secondTimeText = timeText("SecondTime", 440, 56);
    stockUi.timerTextElements.secondUnitText = timeText("SecondUnit", 490, 44);
    // A pointer to the shared flag and not a copy, so the stock panel sees the popup's visibility
    // as it changes.
    stockUi.isPanelVisible = &GlobalVariablesHolder_SO::Instance().PanelVisibilityVariables().IsStoreItemDetailPanelVisible();
    stock.SetActive(false);
    ui.stockPanelUI = &stockUi;

    // The entries under the pack: drop rates and possible cards side by side, the real-money note.
    GameObject& rates = HudTree::ButtonFace(packView, "DropRatesButton", {0.5f, 1}, {420, 90}, {-220, -810}, "", p.row);
    auto& ratesUi = rates.AddComponent<DropRatesUI>();
    ratesUi.dropRateText = &Label(rates, "Text", {0.5f, 0.5f}, {400, 80}, {}, Style().type.smallLabel, kWhite, true);
    ratesUi.dropRateText->SetTerm("DROP_RATES");
    ratesUi.dropRatePanel = &dropRates;
    rates.GetComponent<engine::Button>()->onClick.AddListener([handle = engine::Handle<DropRatesUI>(&ratesUi)] {
        if (handle) handle->OnOpenDropRatesPanel();
    });
    ui.dropRatesUI = &ratesUi;
    GameObject& footer = HudTree::ButtonFace(packView, "PossibleItemsButton", {0.5f, 1}, {420, 90}, {220, -810}, "", p.row);
    auto& footerUi = footer.AddComponent<FooterTextUI>();
    footerUi.textItem = &Label(footer, "Text", {0.5f, 0.5f}, {400, 80}, {}, Style().type.smallLabel, kWhite, true);
    footerUi.textItem->SetTerm("POSSIBLE_ITEMS");
    footerUi.button = footer.GetComponent<engine::Button>();
    // This and the back button's listener are a pair: one asks the popup to show the possible
    // cards, the other to close them. Both go through the popup, not straight to the cards' panel.
    footerUi.button->onClick.AddListener([handle = engine::Handle<StoreItemDetailPanel>(&popup)] {
        if (handle) handle->OnShowPossibleItemsInThisPack();
    });
    ui.possibleItemsInThisPackUI = &footerUi;
    GameObject& note = PanelTree::Placed(packView, "CostsRealMoney", {0.5f, 0}, {860, 50}, {0, 380});
    auto& noteUi = note.AddComponent<CostsRealMoneyUI>();
    noteUi.costsRealMoneyText = &Label(note, "Text", {0.5f, 0.5f}, {860, 50}, {}, Style().type.smallLabel, kWhite);
    noteUi.costsRealMoneyText->SetTerm("COSTS_REAL_MONEY");
    note.SetActive(false);
    ui.costsRealMoneyUI = &noteUi;

    // The buy buttons: each shows only for an item of its currency (gold shows one and five).
    GameObject& buttons = PanelTree::Placed(packView, "BuyButtons", {0.5f, 0}, {900, 300}, {0, 60 + 150});
    // Two halves fit side by side: 420 wide at -220 and 220, they run from -430 to -10 and from 10
    // to 430. The wide buttons all share the spot in the middle, which works only while one
    // currency shows at a time.
    const Vector2 wide{600, Style().sizes.buttonHeight}, half{420, Style().sizes.buttonHeight};
    for (const bool five : {false, true}) {
        auto& gold = BuyButton<BuyButtonWithGold>(buttons, five ? "BuyFiveWithGold" : "BuyWithGold", half, {five ? 220.0f : -220.0f, 90},
                                                  p.button, true);
        // The single button keeps the component's default amount; only the second one is set.
        if (five) gold.buyPackAmount = BuyPackAmount::Buy_5;
        // How many a press buys, over the button (and hidden with it).
        Label(gold.gameObject(), "Amount", {0.5f, 0.5f}, {half.x, 44}, {0, half.y / 2 + 30}, Style().type.smallLabel, kWhite, true)
            .SetTerm(five ? "BUY_FIVE" : "BUY_ONE");
    }
    BuyButton<BuyButtonWithCash>(buttons, "BuyWithCash", wide, {0, 90}, p.button, true);
    auto& free = BuyButton<BuyButtonWithFree>(buttons, "BuyFree", wide, {0, 90}, p.cash, false);
    // There is no price to print, so the price text carries a fixed term, as it does on the video
    // button below.
    free.priceText->SetTerm("FREE_BADGE");
    auto& video = BuyButton<BuyButtonWithRewardedVideo>(buttons, "BuyWithVideo", wide, {0, 90}, p.xp, false);
    video.priceText->SetTerm("WATCH_FOR_PACK");
    // A child of the button row and not of the video button, so hiding the button does not hide
    // it. That is why the button is given the object as well as the text.
    video.infoTextLocalize = &Label(buttons, "VideoInfo", {0.5f, 0}, {860, 50}, {0, 200}, Style().type.smallLabel, p.mutedText);
    video.infoTextObject = &video.infoTextLocalize->gameObject();
    video.infoTextObject->SetActive(false);
    BuyButton<BuyButtonWithInApp>(buttons, "BuyWithMoney", wide, {0, 90}, p.button, false);

    // The possible cards, over the pack view when asked for.
    GameObject& possible = SubPanel(card, "PossibleItemsPanel");
    auto& possiblePanel = possible.AddComponent<PossibleItemsInStoreItemDetailPanel>();
    auto& possibleName = possible.AddComponent<PackNameUIForStoreItem>();
    possibleName.packNameText = &Label(possible, "PackName", {0.5f, 1}, {860, 90}, {0, -80}, Style().type.panelTitle, kWhite, true);
    possiblePanel.packNameUiForStoreItem = &possibleName;
    engine::Text& title = Label(possible, "Title", {0.5f, 1}, {860, 56}, {0, -160}, Style().type.body, kWhite);
    title.SetTerm("POSSIBLE_ITEMS");
    auto& titleUi = title.gameObject().AddComponent<PossibleItemsUI>();
    titleUi.possibleItemsText = &title;
    possiblePanel.possibleItemsInThisPackUI = &titleUi;

    // The top edge is at 210, under the title; 565 is half of the view's height of 1130, since the
    // offset runs to the middle.
    GameObject& view = PanelTree::Placed(possible, "ScrollView", {0.5f, 1}, {900, 1130}, {0, -210 - 565});
    const auto grid = VerticalGridScrollBuilder::Build(
        view, {.cellSize = StoreDetailCardItemBuilder::kCardSize, .spacing = {24, 24}, .columns = 3, .verticalPadding = 8});
    auto& list = possible.AddComponent<CardsListView_Store>();
    list.scrollRect = &grid.scroll;
    list.contentTransform = &grid.content;
    list.layoutHelperManager = &grid.layout;
    // The list is given functions that build a card, one for each kind, and not finished cards, so
    // the grid starts empty.
    list.PlayerCardInStoreDetailTemplate = StoreDetailCardItemBuilder::BuildPlayerCard;
    list.BoosterCardInStoreDetailTemplate = StoreDetailCardItemBuilder::BuildBoosterCard;
    list.CurrencyCardInStoreDetailTemplate = StoreDetailCardItemBuilder::BuildCurrencyCard;
    possiblePanel.cardsListView = &list;
    GameObject& back = HudTree::TermButtonFace(possible, "BackButton", {0.5f, 0}, {420, Style().sizes.buttonHeight}, {0, 40 + 60},
                                              "BACK", p.row);
    back.GetComponent<engine::Button>()->onClick.AddListener([handle = engine::Handle<StoreItemDetailPanel>(&popup)] {
        if (handle) handle->OnClosePossibleItemsInThisPack();
    });
    ui.possibleItemsPanel = &possiblePanel;

    // Added to the card after both views and not inside either, so the same button serves
    // whichever view is open. Its component does the closing, and no listener is added here.
    GameObject& close = HudTree::ButtonFace(card, "CloseButton", {1, 1}, {90, 90}, {-60, -60}, "X", p.row);
    close.AddComponent<CloseStoreItemDetailPanel_Button>();
    // Has to follow the close button, whose address it takes.
    popup.delayedButtonActiver = &HudTree::HoldButtonsWhileOpening(root, {&close});
    return popup;
}

} // namespace StoreItemDetailBuilder
