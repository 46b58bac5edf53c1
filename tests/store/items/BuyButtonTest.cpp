// The buy buttons pressed: which one a store item shows, what each tests, spends and grants, when it
// can be pressed, and that a purchase's spend and grant reach the save store in one flush.
#include "tests/engine/ui/UiTestSupport.h"
#include "tests/store/items/StoreTestSupport.h"
#include "tests/support/ScopedPlatformServices.h"

#include "core/data/CurrencyManager_SO.h"
#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/data/Stock_SO.h"
#include "core/events/EventManager.h"
#include "engine/store/MemoryPreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "store/items/BuyButtonWithGold.h"
#include "store/items/BuyButtonWithInApp.h"
#include "store/items/BuyButtonWithStock.h"
#include "store/items/InAppProduct_SO.h"
#include "store/items/InAppPurchaseRequests.h"
#include "store/items/StorePriceInApp.h"
#include "store/packs/Pack_Currency_SO.h"

#include <functional>
#include <string>

namespace {

using namespace storetest;

// Places real buy buttons on a test canvas and presses them, with a preference store in memory
// behind the platform services. Popups, detail closings and pack openings are recorded from the
// events the buttons raise. Currency and globals are shared instances, so a test sets the money
// and flags it depends on before pressing.
struct BuyButtonTest : uitest::UiFixture {
    engine::MemoryPreferenceStore store;
    ScopedPlatformServices services{PlatformServices{&store}};
    GlobalVariablesHolder_SO& globals = GlobalVariablesHolder_SO::Instance();
    CurrencyManager_SO& currency = CurrencyManager_SO::Instance();
    engine::GameObject& canvas = MakeCanvas("Detail");
    FakePack pack;
    Stock_SO stock;
    OpenRequests opened;
    engine::Subscriptions listening;
    std::vector<CurrencyType> insufficient;
    int detailCloses = 0;

    BuyButtonTest() {
        globals.SetToDefaultValues();
        pack.name = "Test Pack";
        stock.name = "Test Stock";
        // A default of one unit means a single purchase sells the stock out, which the tests use
        // to reach the disabled state.
        stock.defaultStockCount = 1;
        stock.SetStockCountToDefault();
        listening.Add(UIEventManager::OnOpenInsufficientFundsPopup, this, [this](CurrencyType type) { insufficient.push_back(type); });
        listening.Add(UIEventManager::OnCloseStoreItemDetailPanel, this, [this] { ++detailCloses; });
    }
    // The globals outlive the fixture, so flags set by a test, such as no-ads bought, are cleared
    // before the next one.
    ~BuyButtonTest() override { globals.SetToDefaultValues(); }

    template <typename Button>
    Button& Make(const std::string& name) {
        // Init is left to the caller, because the label's authored text and the amount to buy have
        // to be set before it runs.
        engine::GameObject& node = MakeImage(name, canvas, {0, 0}, {100, 40});
        // Inside this template the plain name Button means the buy button type, so the engine's
        // button needs its full name. Interactable reads its flag from this component on the same
        // node.
        node.AddComponent<engine::Button>();
        Button& button = node.AddComponent<Button>();
        engine::GameObject& label = MakeNode(name + " Price", node, {0, 0}, {100, 40});
        // Set before Init, since Init may already write the price into the label.
        button.priceText = &label.AddComponent<engine::Text>();
        return button;
    }
    // Replaces both balances outright, so nothing left from an earlier case or test counts.
    void SetMoney(double cash, double gold) {
        currency.CurrencyHolder().totalCash.SetValue(cash);
        currency.CurrencyHolder().totalGold.SetValue(gold);
    }
    static bool Interactable(Button_Base& button) { return button.gameObject().GetComponent<engine::Button>()->interactable; }
    static std::string Label(BuyButton_BASE& button) { return button.priceText->text(); }
};

TEST_F(BuyButtonTest, OnlyTheButtonOfTheItemsCurrencyIsShown) {
    auto item = PackItem("Rare Pack Store Item", PriceOf<StorePriceGold>(100), &pack);
    auto& gold = Make<BuyButtonWithGold>("Gold");
    auto& cash = Make<BuyButtonWithCash>("Cash");
    auto& free = Make<BuyButtonWithFree>("Free");
    auto& video = Make<BuyButtonWithRewardedVideo>("Video");
    auto& inApp = Make<BuyButtonWithInApp>("InApp");
    // All five get the same gold-priced item, so whether a button stays visible depends on its own
    // kind alone.
    for (BuyButton_BASE* button : std::vector<BuyButton_BASE*>{&gold, &cash, &free, &video, &inApp}) button->Init(item.get(), nullptr);
    EXPECT_TRUE(gold.gameObject().activeSelf());
    for (BuyButton_BASE* button : std::vector<BuyButton_BASE*>{&cash, &free, &video, &inApp})
        EXPECT_FALSE(button->gameObject().activeSelf()) << button->gameObject().name();
}

// Each row makes a price and a button, sets the money, presses once and compares balances,
// openings, stock and popups. The rows share the fixture's stock and recorders, so these are reset
// at the top of each pass.
TEST_F(BuyButtonTest, EachKindTestsItsFundsSpendsAndGrantsOrAsksForTheInsufficientFundsPopup) {
    struct Case {
        const char* what;
        std::function<BuyButton_BASE&(BuyButtonTest&)> make;
        std::function<std::unique_ptr<StorePrice>()> price;
        bool withStock;
        double cash, gold;
        const char* label; // "" where the label keeps its text
        double cashAfter, goldAfter;
        std::size_t openings;
        // A negative value means the item has no stock, and the stock checks are then skipped.
        int stockAfter;
        std::vector<CurrencyType> popup;
    };
    // The deal applies to five packs only: 5 * 100 less 20 percent is 400, while a single pack
    // still costs 100.
    const auto gold100 = [] {
        auto p = std::make_unique<StorePriceGold>();
        p->price = 100;
        p->IsBuy5DealAvailable = true;
        p->buy5DealDiscountPercentage = 20;
        return std::unique_ptr<StorePrice>(std::move(p));
    };
    const auto buy = [](BuyPackAmount amount) {
        // The amount is captured by value because the returned function runs long after this call
        // has ended. It is set on the button before Init, where the label is worked out.
        return [amount](BuyButtonTest& t) -> BuyButton_BASE& {
            auto& b = t.Make<BuyButtonWithGold>("Gold");
            b.buyPackAmount = amount;
            return b;
        };
    };
    const auto cashButton = [](BuyButtonTest& t) -> BuyButton_BASE& { return t.Make<BuyButtonWithCash>("Cash"); };
    const auto freeButton = [](BuyButtonTest& t) -> BuyButton_BASE& { return t.Make<BuyButtonWithFree>("Free"); };
    // The money sits at the edges: exactly 100 for one pack, 450 leaving 50 after the deal price
    // of 400, and 399 or 499 one short, where nothing may be spent, opened or taken from stock.
    const Case cases[] = {
        {"gold, one", buy(BuyPackAmount::Buy_1), gold100, false, 0, 100, "<sprite=0> 100", 0, 0, 1, -1, {}},
        {"gold, five at the deal", buy(BuyPackAmount::Buy_5), gold100, false, 0, 450, "<sprite=0> 400", 0, 50, 5, -1, {}},
        {"gold, five, one short", buy(BuyPackAmount::Buy_5), gold100, false, 0, 399, "<sprite=0> 400", 0, 399, 0, -1,
         {CurrencyType::Gold}},
        {"cash with stock", cashButton, [] { return PriceOf<StorePriceCash>(500); }, true, 700, 0, "", 200, 0, 1, 0, {}},
        {"cash, short", cashButton, [] { return PriceOf<StorePriceCash>(500); }, true, 499, 0, "", 499, 0, 0, 1,
         {CurrencyType::Cash}},
        {"free with stock", freeButton, [] { return std::unique_ptr<StorePrice>(std::make_unique<StorePriceFree>()); }, true,
         10, 10, "", 10, 10, 1, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        stock.SetStockCountToDefault();
        opened.packs.clear();
        insufficient.clear();
        detailCloses = 0;
        SetMoney(c.cash, c.gold);
        auto item = PackItem("Test Store Item", c.price(), &pack);
        item->hasStock = c.withStock;
        // The flag and the pointer are set together, so an item without stock never refers to the
        // shared one.
        item->stockSO = c.withStock ? &stock : nullptr;
        BuyButton_BASE& button = c.make(*this);
        button.priceText->SetText("authored");
        button.Init(item.get(), nullptr);
        // Tests the first character, so an empty label in the table skips this check. The cash
        // label is covered in a test of its own.
        if (*c.label) {
            EXPECT_EQ(Label(button), c.label);
        }
        // Holds for the rows with too little money as well: a shortage does not disable the button
        // but is found on the press, which then asks for the popup.
        EXPECT_TRUE(Interactable(button));

        button.OnClick();
        EXPECT_DOUBLE_EQ(currency.TotalCashAmount(), c.cashAfter);
        EXPECT_DOUBLE_EQ(currency.TotalGoldAmount(), c.goldAfter);
        EXPECT_EQ(opened.packs.size(), c.openings);
        EXPECT_EQ(insufficient, c.popup);
        EXPECT_EQ(detailCloses, 1) << "the detail closes either way";
        // After a refused purchase the stock is still 1 and the button stays pressable at full
        // opacity. After a sale it is 0, and the label fades to half.
        if (c.stockAfter >= 0) {
            EXPECT_EQ(stock.stockCountVariable.Value(), c.stockAfter);
            EXPECT_EQ(Interactable(button), c.stockAfter > 0) << "sold out: not pressable";
            EXPECT_FLOAT_EQ(button.priceText->color.a, c.stockAfter > 0 ? 1.0f : 0.5f);
        }
        // The item dies at the end of this pass while the button stays on the canvas, so it is
        // switched off before the next case resets the shared stock.
        button.gameObject().SetActive(false);
    }
}

TEST_F(BuyButtonTest, ACashPriceIsShownAtOnceAndTheLastUnitBoughtElsewhereDisablesTheButton) {
    auto item = PackItem("Test Store Item", PriceOf<StorePriceCash>(500), &pack);
    item->hasStock = true;
    item->stockSO = &stock;
    auto& button = Make<BuyButtonWithCash>("Cash");
    button.priceText->SetText("authored");
    button.Init(item.get(), nullptr);
    EXPECT_EQ(Label(button), item->StorePriceOf()->PriceWithCurrencyCode()) << "the label is the price charged";
    // Lowers the stock from 1 to 0 without touching the button, so only a notice from the stock
    // can bring about the change checked next.
    stock.DecreaseStock();
    EXPECT_FALSE(Interactable(button)) << "the stock-changed notice redraws it";
}

TEST_F(BuyButtonTest, APurchaseSpendsAndGrantsInOneFlush) {
    SetMoney(0, 1000);
    auto item = PackItem("Test Store Item", PriceOf<StorePriceGold>(100), &pack);
    auto& button = Make<BuyButtonWithGold>("Gold");
    button.Init(item.get(), nullptr);
    // Counted after the setup, so only flushes caused by the press are measured. Two flushes would
    // leave a moment when the gold is spent on disk but the grant is not saved.
    const std::size_t before = store.FlushCount();
    button.OnClick();
    EXPECT_EQ(store.FlushCount(), before + 1);
    EXPECT_TRUE(store.HasFlushedKey("currencyData"));
}

TEST_F(BuyButtonTest, FiveCurrencyPacksBoughtAreFiveGranted) {
    SetMoney(0, 1000);
    auto item = std::make_unique<StoreItem>();
    item->name = "Cash Pack 03 Store Item";
    auto price = std::make_unique<StorePriceGold>();
    // No deal is set on this price, so five cost the full 5 * 90 = 450 and 1000 gold becomes 550.
    price->price = 90;
    item->storePrice = std::move(price);
    Pack_Currency_SO cashPack;
    cashPack.name = "Cash 90 Minutes Currency Pack";
    auto reward = std::make_unique<CashStoreReward>();
    reward->currencySO = &cashPack;
    item->rewards.push_back(std::move(reward));
    auto& button = Make<BuyButtonWithGold>("Gold");
    button.buyPackAmount = BuyPackAmount::Buy_5;
    button.Init(item.get(), nullptr);
    button.OnClick();
    EXPECT_DOUBLE_EQ(currency.TotalGoldAmount(), 550);
    // Five separate requests for the same pack are expected, not one request carrying an amount.
    EXPECT_EQ(opened.packs, std::vector<Pack_SO_Base*>(5, &cashPack));
    EXPECT_EQ(opened.spins, std::vector<bool>(5, false)) << "currency packs open without the spin";
}

// Takes the button through its states in order: no video ready, video ready, sold out after
// watching, and finally no-ads bought with stock but no video. The info term has to follow each
// change.
TEST_F(BuyButtonTest, TheRewardedVideoButtonFollowsTheAdsAndTheStock) {
    auto item = PackItem("Daily Ads Pack Store Item", std::make_unique<StorePriceRewardedVideo>(), &pack);
    item->hasStock = true;
    item->stockSO = &stock;
    std::function<void()> watched;
    int adRequests = 0;
    listening.Add(EventManager::OnShowRewardedVideo, this, [&](std::function<void()> give, RewardedType type, std::function<void()>) {
        ++adRequests;
        EXPECT_EQ(type, RewardedType::DailyAdsPack);
        // The reward callback is kept and not called, which holds the test at the point where the
        // video is still playing.
        watched = std::move(give);
    });
    auto& button = Make<BuyButtonWithRewardedVideo>("Video");
    button.Init(item.get(), nullptr);
    EXPECT_FALSE(Interactable(button));
    EXPECT_EQ(button.InfoTerm(), "NO_VIDEO_IS_AVAILABLE");

    // The notice carries no value, so the flag must be set before it is raised: the button can
    // only learn the new state by reading the globals.
    globals.isRewardedVideoReady = true;
    EventManager::RewardedReady();
    EXPECT_TRUE(Interactable(button));
    EXPECT_EQ(button.InfoTerm(), "WATCH_A_SHORT_AD_TO_GET_THIS_PACK");

    button.OnClick();
    // An assertion, because without a request the stored callback is empty and calling it below
    // would throw.
    ASSERT_EQ(adRequests, 1);
    EXPECT_TRUE(opened.packs.empty()) << "nothing before the video is watched";
    watched();
    EXPECT_EQ(opened.packs.size(), 1u);
    // The unit is gone once the reward callback has run. The press alone opened nothing.
    EXPECT_EQ(stock.stockCountVariable.Value(), 0);
    EXPECT_FALSE(Interactable(button));
    EXPECT_EQ(button.InfoTerm(), "");

    stock.SetStockCountToDefault();
    // With no video ready, this is the state that disabled the button at the start. Buying no-ads
    // is the one difference left, so it must be what enables it.
    globals.isRewardedVideoReady = false;
    globals.IsNoAdsBought().SetValue(true);
    button.Init(item.get(), nullptr);
    EXPECT_TRUE(Interactable(button)) << "no-ads owners take it while the stock lasts";
    EXPECT_EQ(button.InfoTerm(), "");
}

// Stands in for the purchase controller: it notes the product ids asked for and never confirms
// anything, so no grant can follow.
struct RecordingPurchases final : InAppPurchaseRequests {
    std::vector<std::string> asked;
    void BuyProductID(std::string_view productId, StoreItem*) override { asked.emplace_back(productId); }
};

TEST_F(BuyButtonTest, TheRealMoneyButtonOnlyAsksOnceTheProductsAreDescribed) {
    RecordingPurchases purchases;
    // Installed for this scope only. It is declared after the recorder and so is destroyed before
    // it, which keeps the installed pointer valid throughout.
    InAppPurchaseRequests::Installation installed(&purchases);
    InAppProduct_SO product;
    product.StoreID = "quorvale.gold.500";
    auto item = std::make_unique<StoreItem>();
    item->name = "Gold Pack 01 Store Item";
    auto price = std::make_unique<StorePriceInApp>();
    price->originalInAppProductSo = &product;
    item->storePrice = std::move(price);
    // No money at all, so the accepted press further down shows that a real-money price does not
    // look at the game's own currencies.
    SetMoney(0, 0);

    auto& button = Make<BuyButtonWithInApp>("InApp");
    button.priceText->SetText("authored");
    button.Init(item.get(), nullptr);
    EXPECT_FALSE(Interactable(button));
    EXPECT_EQ(Label(button), "authored") << "a real-money label waits for the products";
    // OnClick is called directly, past the disabled engine button, so the refusal has to come from
    // the buy button's own test.
    button.OnClick();
    EXPECT_TRUE(purchases.asked.empty());

    // The order matters: the product gets its price and the flag is set before the notice, because
    // the button redraws on the notice from what it finds then.
    ASSERT_TRUE(product.SetStoreData("4.99", "USD"));
    globals.IsInAppInitialized().SetValue(true);
    EventManager::InAppInitialized(true);
    EXPECT_TRUE(Interactable(button));
    EXPECT_EQ(Label(button), "4.99 USD");
    button.OnClick();
    EXPECT_EQ(purchases.asked, std::vector<std::string>{"quorvale.gold.500"});
    // One closing for two presses: the refused press before the products were described did not
    // close the detail.
    EXPECT_EQ(detailCloses, 1);
    EXPECT_DOUBLE_EQ(currency.TotalGoldAmount(), 0) << "granted only when the app store confirms";
}

} // namespace
