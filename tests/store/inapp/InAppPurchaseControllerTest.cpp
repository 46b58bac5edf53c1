// Real-money purchases through the simulated app store: what a confirmed purchase grants, exactly
// once per transaction, and what is left for the next start.
#include "tests/store/items/StoreTestSupport.h"
#include "tests/support/ScopedPlatformServices.h"

#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/data/ShippedContent.h"
#include "core/events/EventManager.h"
#include "engine/services/SimulatedAppStore.h"
#include "engine/store/MemoryPreferenceStore.h"
#include "store/InAppManager.h"
#include "store/inapp/InAppPurchaseController.h"
#include "store/items/InAppProduct_SO.h"
#include "store/items/StoreItems_SO.h"
#include "store/items/StorePriceInApp.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using engine::PurchaseOutcome;
using engine::PurchaseState;
using namespace storetest;

// Three products for the simulated store. The fixture makes game products for the first two only;
// "orphan" can be bought from the store but belongs to no item.
engine::AppStoreCatalogue Catalogue() {
    return engine::AppStoreCatalogue::Parse(
        R"({"products": [{"id": "gold", "type": "consumable", "price": "4.99", "currency": "EUR"},
                         {"id": "gold.offer", "type": "consumable", "price": "1.99", "currency": "EUR"},
                         {"id": "orphan", "type": "consumable", "price": "0.99", "currency": "EUR"}]})",
        "test catalogue");
}

// The id serves as both the name and the store id, and the store id must equal an id in the
// catalogue above for the two to be matched.
InAppProduct_SO Product(const char* id, double dummy) {
    InAppProduct_SO product;
    product.name = id;
    product.StoreID = id;
    product.AttributionEventId = std::string("token-") + id;
    product.DummyPrice = dummy;
    return product;
}

// Runs the purchase controller against a simulated app store that moves only when ticked. Tests
// ask the controller to buy, tick the store, then read the recorded pack openings, bought items
// and ready notices beside the store's ledger. Those records belong to the fixture and Restart
// does not clear them, so their counts span all runs of a test.
struct InAppPurchaseTest : ::testing::Test {
    engine::MemoryPreferenceStore prefs;
    ScopedPlatformServices services{PlatformServices{&prefs}};
    GlobalVariablesHolder_SO& globals = GlobalVariablesHolder_SO::Instance();
    InAppProduct_SO gold = Product("gold", 4.99), goldOffer = Product("gold.offer", 1.99);
    FakePack goldPack, offerPack;
    std::unique_ptr<StoreItem> goldItem, offerItem; // the offer sells the same product too, in its own item
    StorePriceExtraDiscountedInApp* goldPrice = nullptr;
    std::unique_ptr<engine::SimulatedAppStore> appStore;
    std::unique_ptr<InAppPurchaseController> controller;
    OpenRequests opened;
    std::vector<StoreItem*> bought;
    std::vector<bool> initialized;
    engine::Subscriptions listening;

    InAppPurchaseTest() {
        globals.SetToDefaultValues();
        auto price = std::make_unique<StorePriceExtraDiscountedInApp>();
        price->originalInAppProductSo = &gold;
        price->discountedInAppProductSo = &goldOffer;
        price->discountRatio = StoreItemInAppDiscountRatio::Discounted;
        // Taken before the price moves into the item, since the moved-from pointer is null. The
        // item owns the price; this pointer lets a test end the offer later.
        goldPrice = price.get();
        goldItem = PackItem("Gold Item", std::move(price), &goldPack);
        auto offerPrice = std::make_unique<StorePriceInApp>();
        offerPrice->originalInAppProductSo = &gold;
        offerItem = PackItem("Gold Offer Item", std::move(offerPrice), &offerPack);
        listening.Add(EventManager::OnStoreItemWithInAppBought, this, [this](StoreItem* item) { bought.push_back(item); });
        listening.Add(EventManager::OnInAppInitialized, this, [this](bool value) { initialized.push_back(value); });
    }
    // The controller goes first, while the app store and the globals it was given are still there
    // and before the shared globals are reset for the next test.
    ~InAppPurchaseTest() override {
        controller.reset();
        globals.SetToDefaultValues();
    }

    // The app store must exist before the controller starts, because Start takes a pointer to it.
    // The closing tick lets the store deliver its first answers, so tests find the controller
    // already past that step.
    void Start(engine::SimulatedAppStore::Options options = {}) {
        appStore = std::make_unique<engine::SimulatedAppStore>(Catalogue(), prefs, options);
        controller = std::make_unique<InAppPurchaseController>(
            globals, InAppManager::RealMoneyItems({goldItem.get()}, {}, {offerItem.get()}), nullptr);
        controller->Start(appStore.get());
        Tick();
    }
    // A new process on what the last one made durable.
    void Restart(engine::SimulatedAppStore::Options options = {}) {
        // The controller was handed a pointer to the app store, so it is dropped before the store.
        // Discarding unflushed preferences and resetting the globals then leaves only flushed data
        // for the new run, as after a killed process. Both resets accept null, so a test may call
        // Restart without Start.
        controller.reset();
        appStore.reset();
        prefs.DiscardUnflushed();
        globals.SetToDefaultValues();
        Start(options);
    }
    void Tick(int frames = 1) {
        // One frame is 0.1 seconds, so Tick(10) is about one second of store time.
        for (int i = 0; i < frames; ++i) appStore->Tick(0.1f);
    }
    // Dereferences the ledger entry unchecked: the transaction must already exist. It gives the
    // current state, while DurablyIn asks whether a state has been made durable.
    PurchaseState StateOf(const char* id) const { return appStore->Ledger().Find(id)->state; }
    bool DurablyIn(const char* id, PurchaseState state) const { return appStore->Ledger().IsDurably(id, state); }
};

TEST_F(InAppPurchaseTest, TheStoresAnswerDescribesTheProductsAndRaisesTheReadyNotice) {
    Start();
    EXPECT_EQ(initialized, (std::vector<bool>{true}));
    EXPECT_TRUE(globals.IsInAppInitialized().Value());
    ASSERT_TRUE(gold.HasStoreData());
    EXPECT_EQ(gold.Product()->isoCurrencyCode, "EUR");
    EXPECT_DOUBLE_EQ(goldOffer.Product()->localizedPrice, 1.99);

    engine::SimulatedAppStore::Options closed;
    closed.available = false;
    Restart(closed);
    // The list keeps the first run's notice, so the closed store adds one false after the true.
    EXPECT_EQ(initialized, (std::vector<bool>{true, false}));
    EXPECT_FALSE(globals.IsInAppInitialized().Value());
}

TEST_F(InAppPurchaseTest, AConfirmedPurchaseGrantsTheItemThatAskedOnceAndIsFinishedAfterItsSave) {
    Start();
    // The gold item is listed first and its price also refers to this product, so granting the
    // offer pack proves that the asking item decides and not the order of the list.
    controller->BuyProductID("gold", offerItem.get());
    Tick();
    EXPECT_EQ(opened.packs, (std::vector<Pack_SO_Base*>{&offerPack})) << "one item per transaction: the one that asked";
    EXPECT_EQ(bought, (std::vector<StoreItem*>{offerItem.get()}));
    EXPECT_TRUE(DurablyIn("T0000000001", PurchaseState::Finished));

    // The same confirmation again, in this run and after a restart: nothing more.
    controller->ProcessPurchase({"T0000000001", "gold", "4.99", "EUR", false});
    // The tick count gives the store a further second to deliver the transaction again, were it
    // still open.
    Restart();
    Tick(10);
    EXPECT_EQ(opened.packs.size(), 1u);
    EXPECT_EQ(bought.size(), 1u);
}

TEST_F(InAppPurchaseTest, APurchaseNobodyAskedForInThisRunGrantsTheFirstItemSellingItEvenWhenItsOfferEnded) {
    engine::SimulatedAppStore::Options pending;
    pending.outcome = PurchaseOutcome::Pending;
    Start(pending);
    controller->BuyProductID("gold.offer", goldItem.get()); // the discounted product, on sale now
    Tick(20);
    EXPECT_TRUE(opened.packs.empty()) << "pending: nothing yet";
    EXPECT_EQ(StateOf("T0000000001"), PurchaseState::Pending);

    // The item now sells "gold" while the open transaction is for "gold.offer". The grant below
    // therefore has to match the item by either of its two products and not just by the one on
    // sale.
    goldPrice->discountRatio = StoreItemInAppDiscountRatio::Original; // the offer ended meanwhile
    engine::SimulatedAppStore::Options paidLater;
    // Restart ticks once and Tick(5) makes 0.6 seconds, short of the one second set here. Tick(10)
    // then brings it to 1.6 seconds, past the point of payment.
    paidLater.pendingSeconds = 1;
    Restart(paidLater);
    Tick(5);
    EXPECT_TRUE(opened.packs.empty());
    Tick(10);
    EXPECT_EQ(opened.packs, (std::vector<Pack_SO_Base*>{&goldPack}));
    EXPECT_EQ(bought, (std::vector<StoreItem*>{goldItem.get()}));
    EXPECT_TRUE(DurablyIn("T0000000001", PurchaseState::Finished));
}

TEST_F(InAppPurchaseTest, ACancelledOrFailedPurchaseGrantsNothing) {
    for (const PurchaseOutcome outcome : {PurchaseOutcome::Cancel, PurchaseOutcome::Fail}) {
        engine::SimulatedAppStore::Options options;
        options.outcome = outcome;
        // Each pass keeps the same preferences, so the second outcome and the plain restart after
        // the loop also run on whatever the earlier passes saved.
        Restart(options);
        controller->BuyProductID("gold", goldItem.get());
        Tick(10);
        EXPECT_TRUE(opened.packs.empty());
        EXPECT_TRUE(bought.empty());
    }
    Restart();
    Tick(10);
    EXPECT_TRUE(opened.packs.empty()) << "nothing left to deliver";
}

TEST_F(InAppPurchaseTest, AnUnknownProductIsNeverFinishedAndComesAgainAtTheNextStart) {
    Start();
    // Bought directly from the store, since the controller has no item to ask for. The transaction
    // stays Confirmed, not Finished, which is what makes the store deliver it again.
    appStore->Purchase("orphan"); // bought, but no item of the game sells it
    Tick();
    EXPECT_TRUE(opened.packs.empty());
    EXPECT_EQ(StateOf("T0000000001"), PurchaseState::Confirmed);
    Restart();
    EXPECT_EQ(StateOf("T0000000001"), PurchaseState::Confirmed) << "delivered again, still not granted";
    EXPECT_TRUE(bought.empty());
}

TEST_F(InAppPurchaseTest, AConfirmationTheStoresRecordsDoNotHoldGrantsNothing) {
    Start();
    controller->ProcessPurchase({"T0000000042", "gold", "4.99", "EUR", false});
    controller->BuyProductID("gold", goldItem.get());
    Tick();
    controller->ProcessPurchase({"T0000000001", "gold", "0.01", "EUR", false}); // another price
    // The one opening comes from the real purchase. The invented transaction id before it and the
    // altered price after it add nothing.
    EXPECT_EQ(opened.packs.size(), 1u) << "only the store's own transaction";
}

TEST_F(InAppPurchaseTest, AGrantWhoseSaveFailedStaysUnfinishedAndIsGrantedOnceAfterARestart) {
    Start();
    engine::Subscriptions failing; // the disk fails while the grant saves
    // Flushes start failing only when the pack opening is requested, in the middle of the grant.
    // Failing from the start would also hit the saves made before it and test another case.
    failing.Add(UIEventManager::OnOpenCardPackOpenPanel, this, [this](Pack_SO_Base*, bool) { prefs.SetFailFlushes(true); });
    controller->BuyProductID("gold", goldItem.get());
    Tick();
    // Must be removed before the restart, or the second grant would switch the failure on again
    // and never be finished.
    failing.Clear();
    ASSERT_EQ(opened.packs.size(), 1u);
    EXPECT_EQ(StateOf("T0000000001"), PurchaseState::Granted) << "not finished: the grant is not saved";
    prefs.SetFailFlushes(false);
    Restart(); // the grant and its mark were lost together
    // The fixture's record is not rolled back with the save, so two openings mean the lost grant
    // plus its repeat. The last restart shows that no third one follows.
    EXPECT_EQ(opened.packs.size(), 2u);
    EXPECT_TRUE(DurablyIn("T0000000001", PurchaseState::Finished));
    Restart();
    EXPECT_EQ(opened.packs.size(), 2u);
}

// Checks one direction only: each product sold must be in the catalogue, while a catalogue entry
// that nothing sells goes unnoticed.
TEST(ShippedAppStoreCatalogue, DescribesEveryProductTheStoreSells) {
    ShippedContent::Use();
    const auto catalogue = engine::AppStoreCatalogue::Load(ShippedContent::AssetsRoot() / "appstore" / "Catalogue.json");
    for (const auto& product : StoreItems_SO::Instance().Products())
        EXPECT_NE(catalogue.Find(product->StoreID), nullptr) << product->StoreID;
}

} // namespace
