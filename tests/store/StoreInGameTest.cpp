// The store as the game builds it from the shipped data: its fronts, the daily stocks across a
// restart and their restock on the online clock, and the store items as places to find cards.
#include "tests/host/HeadlessGame.h"

#include "core/data/CurrencyManager_SO.h"
#include "core/data/Stock_SO.h"
#include "economy/queries/CalculatorHelper_SO.h"
#include "economy/cardsources/CardResourceManager.h"
#include "engine/assets/DataReader.h"
#include "engine/assets/ResourceLoader.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "store/StoreManager.h"
#include "store/fronts/CurrencyStoreFrontController.h"
#include "store/fronts/NonConsumableStoreFrontController.h"
#include "store/fronts/PackStoreFrontController_Base.h"
#include "store/fronts/StoreFrontCards.h"
#include "core/events/EventManager.h"
#include "core/events/UIEventManager.h"
#include "store/items/BuyButtonWithStock.h"
#include "store/items/StoreItems_SO.h"
#include "ui/shell/timers/UnbiasedTimerProxyWithStock.h"
#include "ui/shell/timers/UnbiasedTimerRestockInStorePanel.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

namespace {

// Dereferences the search result unchecked, so the scene must already hold a StoreManager: call it
// after Create or StartUp.
StoreManager& Store(HeadlessGame& game) { return *game.host->scene().FindObjectOfType<StoreManager>(); }

// Finds an item by its exact authored name and gives null when there is none. The tests use the
// result at once, so a renamed item in the shipped data has to be renamed here too.
StoreItem* Item(HeadlessGame& game, const std::string& name) {
    for (StoreItem* item : Store(game).GetStoreItems())
        if (item->name == name) return item;
    return nullptr;
}

std::vector<std::string> Names(const std::vector<StoreItem*>& items) {
    std::vector<std::string> names;
    for (const StoreItem* item : items) names.push_back(item->name);
    return names;
}

TEST(StoreInGame, TheStoreIsBuiltAtStartUpWithItsFrontsInPageOrder) {
    engine::MemoryPreferenceStore prefs;
    HeadlessGame game(prefs);
    game.StartUp();
    StoreManager& store = Store(game);
    const std::vector<std::string> names = Names(store.GetStoreItems());
    // An assertion, because the fixed positions below, up to index 20, may only be read when all
    // 21 items are there.
    ASSERT_EQ(names.size(), 21u);
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 3),
              (std::vector<std::string>{"Daily Free Pack Store Item", "Daily Ads Pack Store Item", "Daily Basic Pack Store Item"}));
    EXPECT_EQ(names[9], "Gold Pack 01 Store Item");
    EXPECT_EQ(names[14], "Cash Pack 01 Store Item");
    EXPECT_EQ(names[19], "No Ads Store Item");
    EXPECT_EQ(names[20], "The Manager Store Item");
    // The cast gives null for a front of another type, so this checks the kind of the first static
    // pack front and not just that it exists.
    EXPECT_NE(dynamic_cast<DailyPackStoreFrontController*>(store.staticPackStoreControllers[0]), nullptr);
    EXPECT_EQ(store.DailyRestock()->unbiasedTimerProxiesWithStockList.size(), 3u) << "one countdown proxy per daily stock";
    EXPECT_EQ(Item(game, "Daily Free Pack Store Item")->PackName(), "DAILY FREE PACK");
    EXPECT_EQ(Item(game, "No Ads Store Item")->PackName(), "No Ads");
}

// Cards that count what their fronts ask of them.
struct CountingPackCard final : engine::Component, IPackStoreFrontCard {
    int awake = 0, start = 0, enable = 0;
    void InitAwake(StoreItem*) override { ++awake; }
    void InitStart() override { ++start; }
    void InitOnEnable() override { ++enable; }
    void InitOnDisable() override {}
};
struct CountingCurrencyCard final : engine::Component, ICurrencyStoreFrontCard {
    int hidden = 0, drawn = 0, info = 0;
    void HideDealBadge() override { ++hidden; }
    void DealWithUI(StoreItem*) override { ++drawn; }
    void SetInfoText(StoreItem*) override { ++info; }
};

// The scene is created first, the counting cards are hooked in, and only then does the game start,
// so calls made during start-up are counted too. Two panel openings then separate work done once
// from work done at each opening.
TEST(StoreInGame, TheFrontsAreSetUpInStagesAndTheFirstVisitOnlyOnce) {
    engine::MemoryPreferenceStore prefs;
    HeadlessGame game(prefs);
    game.Create();
    StoreManager& store = Store(game);
    // The cards are components of the fronts' own game objects, and each front is given a plain
    // pointer to its card. This has to happen before StartUp, or the awake and hidden counts would
    // miss their calls.
    auto& packCard = store.staticPackStoreControllers[3]->gameObject().AddComponent<CountingPackCard>();
    auto& goldCard = store.currencyStoreFrontControllers[0]->gameObject().AddComponent<CountingCurrencyCard>();
    store.staticPackStoreControllers[3]->packStoreFrontUi = &packCard;
    store.currencyStoreFrontControllers[0]->currencyPackPackStoreFrontUI = &goldCard;
    game.StartUp();
    // Taken as a baseline because start-up may already have set the info text. The check at the
    // end is that the count has not moved since.
    const int infoAtStart = goldCard.info; // the products may already be described
    EXPECT_EQ(packCard.awake, 1);
    EXPECT_EQ(goldCard.hidden, 1) << "the deal badge waits for the products";
    EXPECT_EQ(packCard.start, 0) << "filled at the first visit";

    UIEventManager::StorePanelOpened();
    UIEventManager::StorePanelOpened();
    EXPECT_EQ(packCard.start, 1) << "only the first visit fills the card";
    EXPECT_EQ(goldCard.drawn, 2) << "every opening redraws a currency front";

    // The second notice reports success, yet must not reach the card: the listening ended with the
    // first one, although that one reported failure.
    EventManager::InAppInitialized(false); // the first notice ends the listening
    EventManager::InAppInitialized(true);
    EXPECT_EQ(goldCard.info, infoAtStart);
}

TEST(StoreInGame, ThePremiumPacksTheGoldBuysAreCountedPerRarity) {
    engine::MemoryPreferenceStore prefs;
    HeadlessGame game(prefs);
    game.StartUp();
    CurrencyManager_SO::Instance().CurrencyHolder().totalGold.SetValue(1000);
    // Each count is worked out as if all the gold went to that rarity, rounded down: 1000 / 60
    // gives 16, 1000 / 150 gives 6, 1000 / 400 gives 2 and 1000 / 1000 gives 1.
    EXPECT_EQ(CalculatorHelper_SO::Instance().GetAvailablePremiumPackAmounts(), (std::array<int, 4>{16, 6, 2, 1}))
        << "common 60, rare 150, epic 400 and legendary 1000 gold; the featured and guaranteed packs are not counted";
}

TEST(StoreInGame, WhereToGetACardListsTheStoreItemsWhosePacksCanGiveIt) {
    engine::MemoryPreferenceStore prefs;
    HeadlessGame game(prefs);
    game.StartUp();
    StoreItem* daily = Item(game, "Daily Free Pack Store Item");
    // Must stop the test when the list is empty, since front() on an empty vector is undefined.
    ASSERT_FALSE(daily->GetPossibleCards().empty());
    Card_Base_SO* card = daily->GetPossibleCards().front();
    const std::vector<ICardResource*> sources = game.host->scene().FindObjectOfType<CardResourceManager>()->GetCardResources(card);
    EXPECT_NE(std::find(sources.begin(), sources.end(), static_cast<ICardResource*>(daily)), sources.end());
    // The other direction: each source listed for the card must itself name the card among its
    // possible cards, so a list holding unrelated sources fails as well.
    for (ICardResource* source : sources) {
        const auto cards = source->GetPossibleCards();
        EXPECT_NE(std::find(cards.begin(), cards.end(), card), cards.end()) << source->GetResourceName();
    }
}

// The daily free pack bought out at 23:00; the restart claims three days passed on the device's
// clock, but only ten minutes really did: still sold out until the online clock reaches midnight.
TEST(StoreInGame, ADailyStockSurvivesARestartAndRefillsAtTheRestockNotWhenTheClockIsMoved) {
    engine::MemoryPreferenceStore prefs;
    // Both clock readings live outside the first game's block so that the second game can start
    // from them. The preference store is shared in the same way and carries the save across the
    // restart.
    engine::DateTime wallAtQuit;
    double monotonicAtQuit = 0;
    {
        HeadlessGame game(prefs);
        // Moved before StartUp, so the game never sees an earlier hour and the next midnight is
        // one hour away.
        game.clock.AdvanceSeconds(23 * 3600); // to 23:00 on both clocks
        game.StartUp();
        StoreItem* item = Item(game, "Daily Free Pack Store Item");
        ASSERT_EQ(item->StockSO()->stockCountVariable.Value(), 1);
        engine::GameObject& node = game.host->scene().CreateGameObject("Buy Free");
        // The buy button shares its node with an engine::Button, whose interactable flag is read
        // below to see whether it can be pressed.
        node.AddComponent<engine::Button>();
        auto& button = node.AddComponent<BuyButtonWithFree>();
        button.Init(item, nullptr);
        button.OnClick();
        EXPECT_EQ(item->StockSO()->stockCountVariable.Value(), 0);
        EXPECT_FALSE(item->IsResourceAvailable()) << "out of stock";
        EXPECT_FALSE(button.gameObject().GetComponent<engine::Button>()->interactable);
        EXPECT_TRUE(Store(game).RestockProxyFor(item->StockSO())->IsObjectsVisible()) << "the time to the restock shows";
        game.Frame();
        game.host->Quit();
        // Read after Quit, so the restart is measured from the moment the first run ended.
        wallAtQuit = game.clock.UtcNow();
        monotonicAtQuit = game.clock.Seconds();
    }
    HeadlessGame game(prefs);
    // The two clocks are set apart on purpose: the wall clock jumps three days while the monotonic
    // clock gains 600 seconds. Going by elapsed time it is about 23:10 on the same day, so the
    // daily stock is not due yet.
    game.clock.SetUtcNow(wallAtQuit + engine::TimeSpan::FromDays(3));
    game.clock.SetMonotonicSeconds(monotonicAtQuit + 600);
    game.StartUp();
    Stock_SO* stock = Item(game, "Daily Free Pack Store Item")->StockSO();
    EXPECT_EQ(stock->stockCountVariable.Value(), 0) << "the save keeps it sold out; the moved clock refills nothing";
    // 6 * 45 = 270 frames of 10 seconds are 45 minutes, from about 23:10 to 23:55. The loop stops
    // early on a refill, so one that comes too soon is caught by the next check.
    for (int i = 0; i < 6 * 45 && stock->stockCountVariable.Value() == 0; ++i) game.Frame(10); // to 23:55
    EXPECT_EQ(stock->stockCountVariable.Value(), 0) << "not before midnight on the online clock";
    // At most 60 more frames of 10 seconds, ten minutes, which passes midnight about halfway. The
    // bound makes a missing refill fail the check instead of looping forever.
    for (int i = 0; i < 6 * 10 && stock->stockCountVariable.Value() == 0; ++i) game.Frame(10);
    EXPECT_EQ(stock->stockCountVariable.Value(), 1) << "refilled at the restock";
}

// Each case breaks one field of the valid store data and expects loading to throw an AssetError
// naming that field's path. A new validation rule can be covered by adding a row to the table.
TEST(StoreData, AFaultInTheAuthoredStoreNamesTheFileAndField) {
    engine::MemoryPreferenceStore prefs;
    HeadlessGame game(prefs); // the shipped packs and stocks
    const nlohmann::json valid = *engine::ResourceLoader::Default().Load("Store");
    struct Case {
        const char* what;
        // Changes the document it is given in place, so it must be handed a copy and not the valid
        // original.
        std::function<void(nlohmann::json&)> spoil;
        const char* field;
    };
    const Case cases[] = {
        {"unknown pack", [](nlohmann::json& d) { d["items"][0]["rewards"][0]["pack"] = "NoSuchPack"; }, "items[0].rewards[0].pack"},
        {"two packs", [](nlohmann::json& d) { d["items"][0]["rewards"].push_back(d["items"][0]["rewards"][0]); },
         "items[0].rewards[1]"},
        {"price kind", [](nlohmann::json& d) { d["items"][3]["price"]["kind"] = "Gems"; }, "items[3].price.kind"},
        {"unknown product", [](nlohmann::json& d) { d["items"][9]["price"]["original"] = "Nothing"; }, "items[9].price.original"},
        {"front of no item", [](nlohmann::json& d) { d["currencyFronts"][0] = "Nothing"; }, "currencyFronts[0]"},
        {"cash pack as gold", [](nlohmann::json& d) { d["items"][9]["rewards"][0]["currencyPack"] = "Cash15MinPack"; },
         "items[9].rewards[0].currencyPack"},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case keeps the faults from piling up; otherwise an earlier fault
        // could be reported in place of the one under test.
        nlohmann::json spoiled = valid;
        c.spoil(spoiled);
        // A local store object, so a load that stops halfway leaves the shared instance untouched.
        StoreItems_SO store;
        try {
            store.Load(engine::DataReader(spoiled, "Store"));
            // Reached only when nothing was thrown. It records the failure without ending the
            // loop, so the remaining cases still run.
            ADD_FAILURE() << c.what << ": loaded";
        } catch (const engine::AssetError& error) {
            // Looks for text such as "Store: items[0].rewards[0].pack" anywhere in the message,
            // which leaves the rest of the wording free to change.
            EXPECT_NE(std::string(error.what()).find(std::string("Store: ") + c.field), std::string::npos) << c.what << ": " << error.what();
        }
    }
}

} // namespace
