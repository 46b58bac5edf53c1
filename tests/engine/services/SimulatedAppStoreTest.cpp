// The simulated app store: when it answers, the outcomes its setting picks, its ledger, and the
// purchases it delivers again after a restart until the game finishes them.

#include "engine/services/SimulatedAppStore.h"

#include "engine/services/Settings.h"
#include "engine/store/MemoryPreferenceStore.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using engine::PurchaseOutcome;
using engine::PurchaseState;
using engine::SimulatedAppStore;
using Calls = std::vector<std::string>;

// Only "gold" has a title; "noads" goes without one so that the window test can check the id shown
// in its place. The second argument names the source and is put in front of error messages.
engine::AppStoreCatalogue Catalogue() {
    return engine::AppStoreCatalogue::Parse(
        R"({"products": [{"id": "gold", "type": "consumable", "title": "Gold", "price": "4.99", "currency": "EUR"},
                         {"id": "noads", "type": "nonConsumable", "price": "9.99", "currency": "EUR"}]})",
        "test");
}

// Writes each call as one short line: "confirmed T0000000001 gold", "failed gold cancelled", ...
struct RecordingListener : engine::AppStoreListener {
    Calls calls;
    // The purchases are kept whole next to the text lines, because IsConfirmed needs the purchase
    // object and not just its id.
    std::vector<engine::AppStorePurchase> confirmed;
    void OnInitialized(bool available, const std::vector<engine::AppStoreProduct>& products) override {
        std::string line = available ? "ready" : "unavailable";
        for (const auto& p : products) line += " " + p.id + "=" + p.localizedPrice + p.currencyCode;
        calls.push_back(line);
    }
    void OnPurchaseConfirmed(const engine::AppStorePurchase& p) override {
        confirmed.push_back(p);
        // The suffix marks a purchase whose grant was staged and saved in an earlier run but which
        // was never finished, so the game has to finish it and not grant it again.
        calls.push_back("confirmed " + p.transactionId + " " + p.productId + (p.granted ? " granted" : ""));
    }
    void OnPurchasePending(const engine::AppStorePurchase& p) override {
        calls.push_back("pending " + p.transactionId + " " + p.productId);
    }
    void OnPurchaseFailed(std::string_view id, engine::AppStorePurchaseFailure f) override {
        calls.push_back("failed " + std::string(id) + " " + std::string(engine::ToText(f)));
    }
};

// A run of the game on one store: the app store is made anew at each start, as a process is.
struct GameRun {
    SimulatedAppStore store;
    RecordingListener listener;
    // The preferences come from outside and outlive the run, so building a second GameRun on the
    // same ones acts as a restart. "missing" is not in the catalogue and is left out of the
    // "ready" line.
    GameRun(engine::MemoryPreferenceStore& prefs, SimulatedAppStore::Options options) : store(Catalogue(), prefs, options) {
        store.Initialize({"gold", "noads", "missing"}, listener);
    }
    // Clears first, so the result holds only what this step delivered. A call made before the step
    // would be lost here, which is why tests that rule one out look at the listener's record
    // before they tick. The lines stay in the record until the next Tick.
    Calls Tick(float dt = 0.1f) {
        listener.calls.clear();
        store.Tick(dt);
        return listener.calls;
    }
    // The ledger entry is used without a check, so the id must belong to a transaction that was
    // already made.
    PurchaseState StateOf(const std::string& id) const { return store.Ledger().Find(id)->state; }
};

// With the default of -1 a pending purchase never confirms by itself; it waits for ConfirmPending.
SimulatedAppStore::Options With(PurchaseOutcome outcome, int pendingSeconds = -1) {
    SimulatedAppStore::Options options;
    options.outcome = outcome;
    options.pendingSeconds = pendingSeconds;
    return options;
}

TEST(SimulatedAppStoreTest, AnswersInALaterTickWithTheCatalogueProductsAsked) {
    engine::MemoryPreferenceStore prefs;
    GameRun run(prefs, {});
    EXPECT_TRUE(run.listener.calls.empty()) << "never inside the call";
    EXPECT_EQ(run.Tick(), (Calls{"ready gold=4.99EUR noads=9.99EUR"}));
    // Tick leaves its lines in the record, so without this clear the check after Purchase would
    // still see "ready".
    run.listener.calls.clear();
    run.store.Purchase("gold");
    EXPECT_TRUE(run.listener.calls.empty());
    EXPECT_EQ(run.Tick(), (Calls{"confirmed T0000000001 gold"}));
    EXPECT_EQ(run.StateOf("T0000000001"), PurchaseState::Confirmed);
    EXPECT_FALSE(prefs.HasPendingWrites()) << "the store's own record is flushed at once";

    SimulatedAppStore::Options unavailable;
    unavailable.available = false;
    engine::MemoryPreferenceStore other;
    GameRun closed(other, unavailable);
    EXPECT_EQ(closed.Tick(), (Calls{"unavailable"}));
    // An unavailable store still answers a purchase, with a failure in the next Tick, so a caller
    // waiting for the answer is not left hanging.
    closed.store.Purchase("gold");
    EXPECT_EQ(closed.Tick(), (Calls{"failed gold the store is not ready"}));
}

// Cancelled and failed purchases take a transaction id and a ledger entry just like confirmed
// ones. Each case has its own preferences, so each begins again at T0000000001.
TEST(SimulatedAppStoreTest, TheOutcomeSettingDecidesAndEveryTransactionIsInTheLedger) {
    struct Case {
        PurchaseOutcome outcome;
        const char* answer;
        PurchaseState state;
    } cases[] = {
        {PurchaseOutcome::Confirm, "confirmed T0000000001 gold", PurchaseState::Confirmed},
        {PurchaseOutcome::Pending, "pending T0000000001 gold", PurchaseState::Pending},
        {PurchaseOutcome::Cancel, "failed gold cancelled", PurchaseState::Cancelled},
        {PurchaseOutcome::Fail, "failed gold failed", PurchaseState::Failed},
    };
    for (const Case& c : cases) {
        engine::MemoryPreferenceStore prefs;
        GameRun run(prefs, With(c.outcome));
        // This step uses up the "ready" line, so the next one holds the purchase's answer alone.
        run.Tick();
        run.store.Purchase("gold");
        EXPECT_EQ(run.Tick(), (Calls{c.answer}));
        EXPECT_EQ(run.StateOf("T0000000001"), c.state);
        EXPECT_FALSE(prefs.HasPendingWrites());
    }
    engine::MemoryPreferenceStore prefs;
    GameRun run(prefs, {});
    run.Tick();
    // Refusals are reported ahead of the confirmation, although gold was asked before noads. They
    // take no transaction id either: gold still gets number 1 after the unknown product was turned
    // down.
    run.store.Purchase("unknown");
    run.store.Purchase("gold");
    run.store.Purchase("noads"); // while gold is asked
    EXPECT_EQ(run.Tick(), (Calls{"failed unknown unknown product", "failed noads another purchase is under way",
                                 "confirmed T0000000001 gold"}));
}

TEST(SimulatedAppStoreTest, AConfirmedPurchaseIsDeliveredAgainAtEachStartUntilTheGameFinishesIt) {
    engine::MemoryPreferenceStore prefs;
    {
        GameRun run(prefs, {});
        run.Tick();
        // Confirmed but neither granted nor finished when the run ends, so the next run has to
        // deliver it again under the same id.
        run.store.Purchase("gold");
        run.Tick();
    }
    {
        GameRun second(prefs, {});
        EXPECT_EQ(second.Tick(), (Calls{"ready gold=4.99EUR noads=9.99EUR", "confirmed T0000000001 gold"}));
        EXPECT_TRUE(second.store.IsConfirmed(second.listener.confirmed[0]));
        // Staging the grant only writes it and leaves the flush to the caller, so the mark can be
        // saved in the same flush as the goods the game hands out.
        ASSERT_TRUE(second.store.StageGranted("T0000000001"));
        EXPECT_TRUE(prefs.HasPendingWrites()) << "left to the game's flush";
        prefs.Flush();
    } // stopped before FinishTransaction
    {
        GameRun third(prefs, {});
        EXPECT_EQ(third.Tick(), (Calls{"ready gold=4.99EUR noads=9.99EUR", "confirmed T0000000001 gold granted"}));
        // The mark survived the restart, so a second staging is refused. Finishing is allowed at
        // once, because the grant was saved in the run before.
        EXPECT_FALSE(third.store.StageGranted("T0000000001")) << "granted once";
        EXPECT_TRUE(third.store.FinishTransaction("T0000000001"));
        EXPECT_EQ(third.StateOf("T0000000001"), PurchaseState::Finished);
    }
    // A finished purchase is no longer delivered, so only "ready" arrives. The numbering goes on
    // from the saved record: the new purchase is 2, although this store object was just made.
    GameRun fourth(prefs, {});
    EXPECT_EQ(fourth.Tick(), (Calls{"ready gold=4.99EUR noads=9.99EUR"}));
    fourth.store.Purchase("gold");
    EXPECT_EQ(fourth.Tick(), (Calls{"confirmed T0000000002 gold"})) << "ids never repeat";
}

TEST(SimulatedAppStoreTest, APendingPurchaseIsConfirmedLaterAlsoInALaterRun) {
    engine::MemoryPreferenceStore prefs;
    {
        GameRun run(prefs, With(PurchaseOutcome::Pending));
        run.Tick();
        run.store.Purchase("gold");
        run.Tick();
        // A hundred steps of 0.1 are ten seconds without an answer, so time alone does not settle
        // a purchase that has no pending limit.
        for (int i = 0; i < 100; ++i) EXPECT_TRUE(run.Tick().empty()) << "pending stays pending";
        // The confirmation from outside is accepted here but reported to the listener only by the
        // next Tick, like the other answers.
        EXPECT_TRUE(run.store.ConfirmPending("T0000000001"));
        EXPECT_EQ(run.Tick(), (Calls{"confirmed T0000000001 gold"}));
        run.store.StageGranted("T0000000001");
        // The grant is staged but not flushed, so finishing is refused; a stop at this point would
        // otherwise lose the grant while the purchase counted as done. After the flush the same
        // call succeeds.
        EXPECT_FALSE(run.store.FinishTransaction("T0000000001")) << "not before the grant is saved";
        prefs.Flush();
        EXPECT_TRUE(run.store.FinishTransaction("T0000000001"));
        // Left pending when the run ends, as transaction 2, for the next run to pick up.
        run.store.Purchase("noads");
        run.Tick();
    }
    // The limit of 2 seconds applies to a purchase made in the earlier run, and the Confirm
    // outcome does not settle it at the start. Steps of 1, 0.5 and 0.5 add up to 2, so the answer
    // comes with the last of them and not at 1.5.
    GameRun later(prefs, With(PurchaseOutcome::Confirm, 2));
    EXPECT_EQ(later.Tick(), (Calls{"ready gold=4.99EUR noads=9.99EUR"}));
    EXPECT_TRUE(later.Tick(1).empty());
    EXPECT_TRUE(later.Tick(0.5f).empty());
    EXPECT_EQ(later.Tick(0.5f), (Calls{"confirmed T0000000002 noads"}));
    EXPECT_EQ(later.StateOf("T0000000002"), PurchaseState::Confirmed);
}

TEST(SimulatedAppStoreTest, InTheWindowThePlayerDecides) {
    engine::MemoryPreferenceStore prefs;
    SimulatedAppStore::Options options;
    options.confirmInWindow = true;
    GameRun run(prefs, options);
    run.Tick();
    run.store.Purchase("gold");
    // With the window on, the purchase waits for the player however many frames pass, and the
    // listener hears nothing.
    for (int i = 0; i < 10; ++i) EXPECT_TRUE(run.Tick().empty());
    // An assertion that stops the test, because the next line uses the pointer.
    ASSERT_NE(run.store.AwaitingPlayer(), nullptr);
    EXPECT_EQ(run.store.AwaitingPlayer()->title, "Gold");
    run.store.PlayerCancels();
    EXPECT_EQ(run.Tick(), (Calls{"failed gold cancelled"}));
    run.store.Purchase("noads");
    // Called only to let a frame pass; the purchase is still waiting for the player afterwards.
    run.Tick();
    EXPECT_EQ(run.store.AwaitingPlayer()->title, "noads") << "a product without a title shows its id";
    run.store.PlayerBuys();
    EXPECT_EQ(run.store.AwaitingPlayer(), nullptr);
    // The id is 2 because the cancelled purchase used up number 1.
    EXPECT_EQ(run.Tick(), (Calls{"confirmed T0000000002 noads"}));
}

TEST(SimulatedAppStoreTest, SettingsAndCatalogueFaultsAreNamed) {
    // Settings values are typed: the outcome is text, the seconds a 64-bit integer and the
    // availability a bool.
    const auto settings = engine::Settings::FromValues({{"appStorePurchaseOutcome", "pending"},
                                                        {"appStorePendingSeconds", std::int64_t{3}},
                                                        {"appStoreAvailable", false}});
    const auto options = SimulatedAppStore::OptionsFrom(settings);
    EXPECT_EQ(options.outcome, PurchaseOutcome::Pending);
    EXPECT_EQ(options.pendingSeconds, 3);
    EXPECT_FALSE(options.available);
    // An outcome that is not known falls back to Confirm and raises no error.
    EXPECT_EQ(SimulatedAppStore::OptionsFrom(engine::Settings::FromValues({{"appStorePurchaseOutcome", "maybe"}})).outcome,
              PurchaseOutcome::Confirm);

    // Each text has one fault, and its message gives the source name, the path to the field with a
    // zero-based index, and the reason. The repeated id is reported at products[1], the second
    // entry, not at the first. Prices need digits after a point and currency codes need capitals,
    // so "1." and "usd" are refused.
    struct Case {
        const char* json;
        const char* message;
    } cases[] = {
        {R"({"items": []})", "f: products: a list is needed"},
        {R"({"products": [{"type": "consumable", "price": "1", "currency": "USD"}]})", "f: products[0].id: missing"},
        {R"({"products": [{"id": "a", "type": "sub", "price": "1", "currency": "USD"}]})", "f: products[0].type: not consumable or nonConsumable"},
        {R"({"products": [{"id": "a", "type": "consumable", "price": "1,99", "currency": "USD"}]})", "f: products[0].price: not a decimal number"},
        {R"({"products": [{"id": "a", "type": "consumable", "price": "1.", "currency": "USD"}]})", "f: products[0].price: not a decimal number"},
        {R"({"products": [{"id": "a", "type": "consumable", "price": "1", "currency": "usd"}]})", "f: products[0].currency: not a three-letter currency code"},
        {R"({"products": [{"id": "a", "type": "consumable", "price": "1", "currency": "USD"},
                          {"id": "a", "type": "consumable", "price": "2", "currency": "USD"}]})", "f: products[1].id: listed twice"},
    };
    for (const Case& c : cases) {
        try {
            engine::AppStoreCatalogue::Parse(c.json, "f");
            // Reached only when Parse accepts the faulty text; printing the text tells which case
            // it was.
            ADD_FAILURE() << c.json;
        } catch (const engine::AppStoreCatalogueError& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}

TEST(SimulatedAppStoreTest, TheShippedCatalogueLoads) {
    // The path climbs two folders from the fixtures to the assets, so the test reads the real
    // catalogue and fails if an edit makes it unreadable or empty.
    const auto catalogue = engine::AppStoreCatalogue::Load(std::string(QV_TEST_FIXTURES) + "/../../assets/appstore/Catalogue.json");
    EXPECT_FALSE(catalogue.Products().empty());
}

} // namespace
