/*
 * Builds the store page's cards as node trees and ties each one to the front controller whose item
 * it draws. BuildSections sorts the fronts into daily, premium and offer packs, gold and cash
 * packs, and one-time purchases, then adds the four sections from top to bottom through page,
 * whose cursor moves on as blocks are added. The card functions create the image, text and price
 * nodes, put the matching class from StoreFrontCardUIs on the card and store it in the front; that
 * class later fills in prices, stock and rewards. Offsets are measured to a node's centre, with y
 * growing upwards.
 */
#include "store/page/StoreFrontsBuilder.h"

#include "core/data/GameContstansHolder_SO.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "store/StoreManager.h"
#include "store/fronts/CurrencyStoreFrontController.h"
#include "store/fronts/NonConsumableStoreFrontController.h"
#include "store/fronts/PackStoreFrontController_Base.h"
#include "store/items/BuyButtonWithGold.h"
#include "store/items/BuyButtonWithInApp.h"
#include "store/items/StoreItem.h"
#include "store/packs/Pack_Featured_SO.h"
#include "store/packs/Pack_Random_GuaranteedInX_SO.h"
#include "store/page/BuyButtonAffordability.h"
#include "store/page/PageAnchorController.h"
#include "store/page/StorePanel.h"
#include "store/page/StoreFrontCardUIs.h"
#include "store/page/StoreInfoItems.h"
#include "ui/shell/PanelTree.h"
#include "ui/shell/ScreenStyle.h"
#include "ui/shell/buttons/ActionButtons.h"
#include "ui/shell/buttons/OpenStoreItemDetail_Button.h"
#include "ui/shell/hud/AttentionBadgeBuilder.h"
#include "ui/shell/hud/AttentionNotificationManager.h"
#include "ui/shell/hud/HudTree.h"
#include "ui/shell/timers/UnbiasedTimerProxyWithStock.h"

#include <string>

namespace StoreFrontsBuilder {

namespace {

using engine::GameObject;
using engine::TextAlignment;
using engine::Vector2;
using StorePageBuilder::kPageWidth;

constexpr float kGap = 24;
const engine::Color kWhite{1, 1, 1, 1};

const ScreenStyle& Style() { return ScreenStyle::Instance(); }

// A card's node is named after its item without spaces, so that input scripts can name it.
std::string NodeName(const StoreItem& item) {
    // Just the space character is dropped: "Gold Pack 1" becomes "GoldPack1". Two items whose
    // names differ in nothing but spaces would share a node name.
    std::string name;
    for (char c : item.name)
        if (c != ' ') name += c;
    return name;
}

engine::Text& Label(GameObject& parent, const char* name, Vector2 anchor, Vector2 size, Vector2 offset, float fontSize,
                    engine::Color colour, bool bold = false, TextAlignment alignment = TextAlignment::MiddleCenter) {
    engine::Text& text = HudTree::Label(parent, name, anchor, size, offset, "", fontSize, colour, alignment);
    text.bold = bold;
    text.smallestShrink = Style().type.smallestShrink;
    return text;
}

Pack_SO_Base* FirstPack(const StoreItem& item) {
    const PackStoreReward* reward = item.FirstPackReward();
    return reward ? reward->pack : nullptr;
}

engine::Color RarityColour(Rarity rarity) { return GameContstansHolder_SO::Instance().RarityColors()[rarity]; }

// A pack's art: a rounded pack in its rarity's colour with a darker band and the card mark.
GameObject& PackArt(GameObject& parent, Vector2 size, Vector2 offset, engine::Color colour) {
    // The art hangs from the parent's top edge and its parts scale with size: for {200, 240} the
    // band is 200 by 52.8, centred 28.8 below the middle, and the mark sits 43.2 above the middle
    // at font size 57.6.
    GameObject& art = PanelTree::Placed(parent, "PackArt", {0.5f, 1}, size, offset);
    PanelTree::AddImage(art, colour, false).sprite = "Rounded";
    GameObject& band = PanelTree::Placed(art, "Band", {0.5f, 0.5f}, {size.x, size.y * 0.22f}, {0, -size.y * 0.12f});
    PanelTree::AddImage(band, {colour.r * 0.6f, colour.g * 0.6f, colour.b * 0.6f, 1}, false);
    HudTree::Label(art, "Mark", {0.5f, 0.5f}, {size.x * 0.6f, size.y * 0.3f}, {0, size.y * 0.18f}, "<sprite=6>", size.y * 0.24f, kWhite);
    return art;
}

// A pressable card face that opens its front's detail popup.
GameObject& CardFace(GameObject& node, engine::Color colour) {
    PanelTree::AddImage(node, colour).sprite = "Rounded";
    node.AddComponent<engine::Button>();
    return node;
}

PriceUI& PriceTag(GameObject& card, Vector2 size, float bottom, engine::Color face) {
    // bottom is the gap under the tag, while the offset goes to its centre: a tag 90 high with a
    // gap of 20 gets 65.
    GameObject& tag = PanelTree::Placed(card, "Price", {0.5f, 0}, size, {0, bottom + size.y / 2});
    PanelTree::AddImage(tag, face, false).sprite = "Rounded";
    engine::Text& text = Label(tag, "Text", {0.5f, 0.5f}, {size.x - 20, size.y - 10}, {}, Style().type.button, kWhite, true);
    auto& price = tag.AddComponent<PriceUI>();
    price.priceText = &text;
    return price;
}

DealUI& DealBadge(GameObject& card, Vector2 offset, const char* term = "DEAL_PERCENT") {
    const auto& p = Style().palette;
    GameObject& badge = PanelTree::Placed(card, "Deal", {1, 1}, {150, 56}, offset);
    PanelTree::AddImage(badge, p.warning, false).sprite = "Rounded";
    engine::Text& text = Label(badge, "Text", {0.5f, 0.5f}, {140, 50}, {}, Style().type.badge, kWhite, true);
    text.SetTerm(term);
    auto& deal = badge.AddComponent<DealUI>();
    deal.dealText = &text;
    // Starts hidden; whether it appears is left to DealUI once the card's class gives it a
    // discount.
    badge.SetActive(false);
    return deal;
}

GrantsUpToCardsUI& UpTo(GameObject& card, Vector2 anchor, Vector2 size, Vector2 offset, TextAlignment alignment) {
    engine::Text& text = Label(card, "UpTo", anchor, size, offset, Style().type.smallLabel, Style().palette.mutedText, false, alignment);
    text.SetTerm("UP_TO_X_CARDS");
    auto& upTo = text.gameObject().AddComponent<GrantsUpToCardsUI>();
    upTo.text = &text;
    return upTo;
}

// A front's attention badge sits in its card's top left corner.
void CardBadge(GameObject& card, AttentionNotificationType type, AttentionNotificationManager& badges) {
    AttentionBadgeBuilder::Build(card, type, {0, 1}, {32, -32}, badges); // within the card: the page clips at its edges
}

// The premium pack kind a front's badge counts: the gold pack the store's badges price per rarity.
AttentionNotificationType PremiumBadgeOf(const StoreItem& item, const AttentionNotificationManager& badges) {
    const std::pair<const IPremiumPackPrice*, AttentionNotificationType> kinds[] = {
        {badges.commonPack, AttentionNotificationType::CommonPack},
        {badges.rarePack, AttentionNotificationType::RarePack},
        {badges.epicPack, AttentionNotificationType::EpicPack},
        {badges.legendaryPack, AttentionNotificationType::LegendaryPack}};
    // The match is by identity, not by rarity: the item has to be the very object that badges
    // holds. The cast moves the pointer to the item's IPremiumPackPrice part, so that like is
    // compared with like. An item that is not among the four gives NA, and its card gets no badge.
    for (const auto& [pack, type] : kinds)
        if (pack && pack == static_cast<const IPremiumPackPrice*>(&item)) return type;
    return AttentionNotificationType::NA;
}

void BindDetailButton(PackStoreFrontController_Base& front, GameObject& face) {
    front.storeItemDetailButton = &face.AddComponent<OpenStoreItemDetail_Button>();
}

// Daily packs: three across, each with its stock, its restock countdown and what it costs.
void DailyCard(GameObject& row, float x, float width, PackStoreFrontController_Base& front, StoreManager& store,
               AttentionNotificationManager& badges) {
    const auto& p = Style().palette;
    StoreItem& item = *front.storeItem;
    // x is the card's left edge in the row, so half the width is added to reach its centre; -300
    // is half the height of 600, measured down from the row's top.
    GameObject& card = PanelTree::Placed(row, NodeName(item), {0, 1}, {width, 600}, {x + width / 2, -300});
    CardFace(card, p.row);
    Pack_SO_Base* pack = FirstPack(item);
    PackArt(card, {200, 240}, {0, -30 - 120}, RarityColour(pack ? pack->PackRarity() : Rarity::COMMON));
    engine::Text& name = Label(card, "Name", {0.5f, 1}, {width - 24, 56}, {0, -310}, Style().type.smallLabel, kWhite, true);
    name.SetText(item.PackName());
    auto& ui = card.AddComponent<DailyPackPackStoreFrontUi>();
    ui.grantsUpToCards = &UpTo(card, {0.5f, 1}, {width - 24, 44}, {0, -360}, TextAlignment::MiddleCenter);

    // The stock: a sold-out band, or the count left.
    GameObject& stock = PanelTree::Placed(card, "Stock", {0.5f, 1}, {width - 40, 50}, {0, -415});
    engine::Image& soldOut = PanelTree::AddImage(stock, p.warning, false);
    soldOut.sprite = "Rounded";
    engine::Text& stockText = Label(stock, "Text", {0.5f, 0.5f}, {width - 50, 46}, {}, Style().type.badge, kWhite, true);
    auto& stockUi = stock.AddComponent<StockUI>();
    stockUi.stockText = &stockText;
    stockUi.backgroundImage = &soldOut;
    stockUi.inStockSprite = "Rounded";
    stockUi.outOfStockSprite = "Rounded";
    ui.stockUI = &stockUi;

    // The restock countdown, in place of the price once sold out.
    GameObject& restock = PanelTree::Placed(card, "Restock", {0.5f, 0}, {width - 40, 90}, {0, 20 + 45});
    PanelTree::AddImage(restock, p.row, false).sprite = "Rounded"; // opaque: it covers the price
    // Without a proxy for this stock the countdown gets no texts and stays hidden, since nothing
    // else is handed the restock node.
    if (UnbiasedTimerProxyWithStock* proxy = store.RestockProxyFor(item.StockSO())) {
        auto text = [&](const char* part, float cx, float w) {
            return &Label(restock, part, {0, 0.5f}, {w, 50}, {cx, 0}, Style().type.smallLabel, p.gold, true);
        };
        // The four texts are laid out round the middle of the panel: with mid at 140 the first
        // pair spans 7 to 112 and the second 132 to 237, with 5 between a number and its unit and
        // 20 between the pairs.
        const float mid = (width - 40) / 2;
        proxy->timerTextElements.firstTimeText = text("FirstTime", mid - 105, 56);
        proxy->timerTextElements.firstUnitText = text("FirstUnit", mid - 50, 44);
        proxy->timerTextElements.secondTimeText = text("SecondTime", mid + 20, 56);
        proxy->timerTextElements.secondUnitText = text("SecondUnit", mid + 75, 44);
        proxy->objectsToShowHide = {&restock};
        ui.unbiasedTimerProxyWithStock = proxy;
    }
    restock.SetActive(false);

    // The daily basic pack shows its cash price; the free and ad packs say how they are had.
    const CurrencyType currency = item.StorePriceOf() ? item.StorePriceOf()->Currency() : CurrencyType::Free;
    if (currency == CurrencyType::Cash) {
        // This branch alone sets priceUI. The labels of the other branch are fixed terms, and
        // WritePrice skips a card with no PriceUI, so it does not overwrite them.
        ui.priceUI = &PriceTag(card, {width - 40, 90}, 20, p.button);
    } else {
        GameObject& tag = PanelTree::Placed(card, "Price", {0.5f, 0}, {width - 40, 90}, {0, 20 + 45});
        PanelTree::AddImage(tag, currency == CurrencyType::RewardedVideo ? p.xp : p.cash, false).sprite = "Rounded";
        engine::Text& t = Label(tag, "Text", {0.5f, 0.5f}, {width - 60, 80}, {}, Style().type.button, kWhite, true);
        t.SetTerm(currency == CurrencyType::RewardedVideo ? "WATCH_FOR_PACK" : "FREE_BADGE");
    }
    // The countdown covers the price while it shows.
    restock.SetAsLastSibling();
    // These are the types under which DailyPackPackStoreFrontUi::ShowStock reports its count, so
    // both places must choose them by the same content type.
    if (item.ContentType() == StoreItemRewardContentType::daily_free_pack)
        CardBadge(card, AttentionNotificationType::DailyFreePack, badges);
    else if (item.ContentType() == StoreItemRewardContentType::daily_ads_pack)
        CardBadge(card, AttentionNotificationType::DailyAdsPack, badges);
    front.packStoreFrontUi = &ui;
    BindDetailButton(front, card);
}

// A premium pack: its art, name, card count, deal and gold price.
void PremiumCard(GameObject& parent, Vector2 at, Vector2 size, PackStoreFrontController_Base& front,
                 AttentionNotificationManager& badges) {
    const auto& p = Style().palette;
    StoreItem& item = *front.storeItem;
    // at is the card's top left corner in the grid, with y counted downwards, while the node wants
    // its centre with y upwards. A card at y 444 and 420 high lands at -654.
    GameObject& card = PanelTree::Placed(parent, NodeName(item), {0, 1}, size, {at.x + size.x / 2, -at.y - size.y / 2});
    CardFace(card, p.row);
    Pack_SO_Base* pack = FirstPack(item);
    const engine::Color colour = RarityColour(pack ? pack->PackRarity() : Rarity::COMMON);
    // Puts the art 30 in from the card's left and top edges. PackArt places it from the top
    // middle, so x goes back by half the card's width, then in by 30 and half the art's width, 95.
    PackArt(card, {190, 230}, {-size.x / 2 + 30 + 95, -30 - 115}, colour);
    engine::Text& name = Label(card, "Name", {0, 1}, {size.x - 260, 60}, {250 + (size.x - 260) / 2, -110}, Style().type.body, colour,
                               true, TextAlignment::MiddleLeft);
    name.SetText(item.PackName());
    auto& ui = card.AddComponent<PremiumPackPackStoreFrontUi>();
    ui.grantsUpToCards = &UpTo(card, {0, 1}, {size.x - 260, 44}, {250 + (size.x - 260) / 2, -165}, TextAlignment::MiddleLeft);
    // A gold pack's deal is on five bought at once.
    ui.deal = &DealBadge(card, {-85, -36}, "BUY_FIVE_DEAL");
    ui.priceUI = &PriceTag(card, {size.x - 60, 100}, 24, p.button);
    if (const AttentionNotificationType badge = PremiumBadgeOf(item, badges); badge != AttentionNotificationType::NA)
        CardBadge(card, badge, badges);
    front.packStoreFrontUi = &ui;
    BindDetailButton(front, card);
}

// A featured or guaranteed pack across the page, on its offer colour.
void OfferCard(StorePageBuilder::Page& page, PackStoreFrontController_Base& front) {
    const auto& p = Style().palette;
    StoreItem& item = *front.storeItem;
    GameObject& card = page.Next(NodeName(item), {kPageWidth, 360});
    CardFace(card, p.row);
    Pack_SO_Base* pack = FirstPack(item);
    const Rarity rarity = pack ? pack->PackRarity() : Rarity::COMMON;
    const auto& offerColours = GameContstansHolder_SO::Instance().RarityPlayerUiElementsDict()[rarity];
    card.GetComponent<engine::Image>()->color = offerColours.storeOfferBackgroundColor;
    PackArt(card, {220, 280}, {-kPageWidth / 2 + 40 + 110, -40 - 140}, RarityColour(rarity));
    // The centre of a text column that starts at 300 and is kPageWidth - 340 wide, which leaves 40
    // at the right.
    const float textX = 300 + (kPageWidth - 340) / 2;
    engine::Text& name = Label(card, "Name", {0, 1}, {kPageWidth - 340, 70}, {textX, -70}, Style().type.panelTitle * 0.8f, kWhite, true,
                               TextAlignment::MiddleLeft);
    engine::Text& info = Label(card, "Info", {0, 1}, {kPageWidth - 340, 44}, {textX, -130}, Style().type.smallLabel, kWhite, false,
                               TextAlignment::MiddleLeft);
    GrantsUpToCardsUI& upTo = UpTo(card, {0, 1}, {kPageWidth - 340, 44}, {textX, -180}, TextAlignment::MiddleLeft);
    PriceUI& price = PriceTag(card, {360, 100}, 30, p.button);
    // Moves the tag from the card's middle to the text column. The sum comes to 480 - kPageWidth /
    // 2, so the tag's centre lies 480 from the card's left edge, and its own left edge, half of
    // 360 further back, at 300 where the texts start.
    price.gameObject().GetComponent<engine::RectTransform>()->anchoredPosition.x = textX - kPageWidth / 2 - (kPageWidth - 340) / 2 + 180;
    // The featured card's class writes the pack name and colours both texts itself, so it is given
    // name and info. The premium class knows neither, so the other branch fills them here.
    if (dynamic_cast<Pack_Featured_SO*>(pack)) {
        info.SetTerm("FEATURED");
        auto& ui = card.AddComponent<FeaturedPackStoreFrontUI>();
        ui.packNameText = &name;
        ui.infoText = &info;
        ui.grantsUpToCards = &upTo;
        ui.priceUI = &price;
        front.packStoreFrontUi = &ui;
    } else {
        name.SetText(item.PackName());
        info.SetTerm("GUARANTEED_PACK_INFO");
        auto& ui = card.AddComponent<PremiumPackPackStoreFrontUi>();
        ui.grantsUpToCards = &upTo;
        ui.deal = &DealBadge(card, {-100, -40}, "BUY_FIVE_DEAL");
        ui.priceUI = &price;
        front.packStoreFrontUi = &ui;
    }
    BindDetailButton(front, card);
}

// A gold or cash pack: what it gives and its own buy button.
void CurrencyCard(GameObject& parent, Vector2 at, Vector2 size, CurrencyStoreFrontController& front) {
    const auto& p = Style().palette;
    StoreItem& item = *front.storeItem;
    // The first reward decides between cash and gold, the same test BuildSections uses to pick the
    // grid. It sets the icon, the colour and whether there is an hours text; a gold card leaves
    // hourText empty, and SetInfoText then does nothing.
    const bool cash = !item.rewards.empty() && dynamic_cast<const CashStoreReward*>(item.rewards.front().get());
    GameObject& card = PanelTree::Placed(parent, NodeName(item), {0, 1}, size, {at.x + size.x / 2, -at.y - size.y / 2});
    PanelTree::AddImage(card, p.row).sprite = "Rounded";
    HudTree::Label(card, "Icon", {0.5f, 1}, {140, 120}, {0, -90}, cash ? "<sprite=1>" : "<sprite=0>", 110, kWhite);
    engine::Text& rewards = Label(card, "Rewards", {0.5f, 1}, {size.x - 24, 60}, {0, -190}, Style().type.body, cash ? p.cash : p.gold, true);
    auto& ui = card.AddComponent<CurrencyPackPackStoreFrontUi>();
    auto& rewardUi = rewards.gameObject().AddComponent<CurrencyRewardUI>();
    rewardUi.priceText = &rewards;
    ui.rewardAmountUI = &rewardUi;
    if (cash) ui.hourText = &Label(card, "Hours", {0.5f, 1}, {size.x - 24, 44}, {0, -245}, Style().type.smallLabel, p.mutedText);
    ui.deal = &DealBadge(card, {-85, -36});

    GameObject& face = HudTree::ButtonFace(card, "BuyButton", {0.5f, 0}, {size.x - 40, 100}, {0, 20 + 50}, "", p.button);
    engine::Text& priceText = Label(face, "Price", {0.5f, 0.5f}, {size.x - 60, 90}, {}, Style().type.button, kWhite, true);
    BuyButton_BASE* button = nullptr;
    // A gold price gets BuyButtonWithGold and, beside it, an affordability look that is given the
    // colours the face was built with. Any other currency, and an item with no price, gets the
    // in-app button.
    if (item.StorePriceOf() && item.StorePriceOf()->Currency() == CurrencyType::Gold) {
        auto& gold = face.AddComponent<BuyButtonWithGold>();
        auto& look = face.AddComponent<BuyButtonAffordability>();
        look.button = &gold;
        look.face = face.GetComponent<engine::Image>();
        look.priceText = &priceText;
        look.faceColor = p.button;
        look.priceColor = kWhite;
        button = &gold;
    } else {
        auto& inApp = face.AddComponent<BuyButtonWithInApp>();
        // Captures a handle by value instead of the local references and tests it at each call,
        // since the button may call this after CurrencyCard has returned.
        inApp.dealUI = [deal = engine::Handle<DealUI>(ui.deal)](int percent) {
            if (deal) deal->Init(static_cast<float>(percent));
        };
        button = &inApp;
    }
    button->priceText = &priceText;
    front.buyButton = button;
    front.currencyPackPackStoreFrontUI = &ui;
}

// A one-time purchase across the page: its name, what it does and its price.
void OneTimeCard(StorePageBuilder::Page& page, NonConsumableStoreFrontController& front, bool isTeamManager) {
    const auto& p = Style().palette;
    StoreItem& item = *front.storeItem;
    GameObject& card = page.Next(NodeName(item), {kPageWidth, 220});
    PanelTree::AddImage(card, p.row).sprite = "Rounded";
    engine::Text& name = Label(card, "Name", {0, 0.5f}, {560, 60}, {40 + 280, 30}, Style().type.body, kWhite, true, TextAlignment::MiddleLeft);
    name.SetTerm(item.specialPackName);
    engine::Text& info = Label(card, "Info", {0, 0.5f}, {560, 44}, {40 + 280, -30}, Style().type.smallLabel, p.mutedText, false,
                               TextAlignment::MiddleLeft);
    info.SetTerm(isTeamManager ? "THE_MANAGER_INFO" : "NO_ADS_INFO");
    GameObject& face = HudTree::ButtonFace(card, "BuyButton", {1, 0.5f}, {340, 110}, {-40 - 170, 0}, "", p.button);
    engine::Text& priceText = Label(face, "Price", {0.5f, 0.5f}, {320, 100}, {}, Style().type.button, kWhite, true);
    auto& price = face.AddComponent<PriceUI>();
    price.priceText = &priceText;
    // The panel is the whole button face, not just the text: when TheManagerPackStoreFrontUi hides
    // its price, the buy button goes with it.
    price.panel = &face;
    front.buyButton = &face.AddComponent<BuyInAppProduct_Button>();
    NonConsumableStoreFrontUI* ui = nullptr;
    if (isTeamManager) ui = &card.AddComponent<TheManagerPackStoreFrontUi>();
    else ui = &card.AddComponent<NoAdsPackStoreFrontUi>();
    ui->priceUI = &price;
    ui->deal = &DealBadge(card, {-90, -40});
    front.nonConsumableStoreFrontUI = ui;
}

} // namespace

void BuildSections(StorePageBuilder::Page& page, StoreManager& store, AttentionNotificationManager& badges) {
    std::vector<PackStoreFrontController_Base*> daily, premium, offers;
    for (PackStoreFrontController_Base* front : store.staticPackStoreControllers) {
        // The card functions dereference the front's item without a test, so a front without one
        // has to be dropped here.
        if (!front || !front->storeItem) continue;
        // The order of the tests matters. The controller's type makes a front daily whatever pack
        // it sells; then guaranteed and featured packs become offers; what is left is premium, and
        // that includes an item with no pack, which is drawn in the COMMON colour. Offers keep the
        // order of the store's list.
        if (dynamic_cast<DailyPackStoreFrontController*>(front)) daily.push_back(front);
        else if (front->storeItem->FirstPackReward() && dynamic_cast<Pack_Random_GuaranteedInX_SO*>(FirstPack(*front->storeItem)))
            offers.push_back(front);
        else if (dynamic_cast<Pack_Featured_SO*>(FirstPack(*front->storeItem)))
            offers.push_back(front);
        else
            premium.push_back(front);
    }

    page.Header(PageAnchorController::Packs, "STORE_TAB_PACKS");
    // An empty list must not reach the width below: size() - 1 is unsigned and would wrap, and the
    // result would be divided by zero.
    if (!daily.empty()) {
        GameObject& row = page.Next("DailyPacks", {kPageWidth, 600});
        // The gaps lie between neighbours, not at the ends: three cards are (kPageWidth - 48) / 3
        // wide and start at 0, width + 24 and 2 * (width + 24).
        const float width = (kPageWidth - kGap * static_cast<float>(daily.size() - 1)) / static_cast<float>(daily.size());
        for (std::size_t i = 0; i < daily.size(); ++i) DailyCard(row, static_cast<float>(i) * (width + kGap), width, *daily[i], store, badges);
    }
    if (!premium.empty()) {
        const Vector2 size{(kPageWidth - kGap) / 2, 420};
        // Two cards a row, rounded up: three packs take 2 rows, 2 * 420 + 24 = 864 high, and the
        // third (i = 2) sits in column 0 at y 444.
        const std::size_t rows = (premium.size() + 1) / 2;
        GameObject& grid = page.Next("PremiumPacks", {kPageWidth, rows * size.y + (rows - 1) * kGap});
        for (std::size_t i = 0; i < premium.size(); ++i)
            PremiumCard(grid, {(i % 2) * (size.x + kGap), (i / 2) * (size.y + kGap)}, size, *premium[i], badges);
    }

    page.Header(PageAnchorController::Offers, "STORE_TAB_OFFERS");
    for (PackStoreFrontController_Base* front : offers) OfferCard(page, *front);

    page.Header(PageAnchorController::Currencies, "STORE_TAB_CURRENCIES");
    std::vector<CurrencyStoreFrontController*> gold, cash;
    for (CurrencyStoreFrontController* front : store.currencyStoreFrontControllers) {
        // An item with no rewards has no kind to sort by, and front() needs at least one, so it
        // gets no card.
        if (!front || !front->storeItem || front->storeItem->rewards.empty()) continue;
        (dynamic_cast<const CashStoreReward*>(front->storeItem->rewards.front().get()) ? cash : gold).push_back(front);
    }
    // The cursor already stands below the header, so its top is found by going back over the
    // header's height and 24. This has to be taken before the grids move the cursor.
    const float headerTop = page.cursor - StorePageBuilder::kHeaderHeight - 24;
    const auto grid = [&page](const char* name, const std::vector<CurrencyStoreFrontController*>& fronts) {
        if (fronts.empty()) return;
        const Vector2 size{(kPageWidth - 2 * kGap) / 3, 400};
        // Three a row, rounded up: four fronts make 2 rows, 2 * 400 + 24 = 824 high, with the
        // fourth (i = 3) in column 0 at y 424.
        const std::size_t rows = (fronts.size() + 2) / 3;
        GameObject& node = page.Next(name, {kPageWidth, rows * size.y + (rows - 1) * kGap});
        for (std::size_t i = 0; i < fronts.size(); ++i)
            CurrencyCard(node, {(i % 3) * (size.x + kGap), (i / 3) * (size.y + kGap)}, size, *fronts[i]);
    };
    // Gold is placed before the offset is read, so the cursor then stands where the cash grid
    // begins. With no gold packs the offset is just kHeaderHeight + 24.
    grid("GoldPacks", gold);
    // The cash part of the section, where a purchase short of cash leads.
    if (PageAnchorController* anchors = page.panel->pageAnchorController.Get()) anchors->cashSectionOffset = page.cursor - headerTop;
    grid("CashPacks", cash);

    page.Header(PageAnchorController::Misc, "STORE_TAB_MISC");
    // A front whose first reward is not a TeamManagerStoreReward, or that has no rewards, gets the
    // no-ads card.
    for (NonConsumableStoreFrontController* front : store.nonConsumableStoreFrontControllers)
        if (front && front->storeItem)
            OneTimeCard(page, *front, !front->storeItem->rewards.empty() &&
                                          dynamic_cast<const TeamManagerStoreReward*>(front->storeItem->rewards.front().get()));
    page.Finish();
}

} // namespace StoreFrontsBuilder
