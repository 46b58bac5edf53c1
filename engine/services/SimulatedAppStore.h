#pragma once

#include "engine/services/AppStoreCatalogue.h"
#include "engine/services/AppStoreService.h"
#include "engine/services/PurchaseLedger.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class BufferedPreferenceStore;
class Settings;

// What the simulated store does with a purchase once the player has said yes (or, without a
// window, at once).
enum class PurchaseOutcome { Confirm, Fail, Cancel, Pending };

// The desktop stand-in of a platform's app store. It sells the products of its catalogue file and
// keeps every transaction in its ledger, a table of the game's own store (PurchaseLedger).
//
// Every answer comes on a later Tick, never inside the call that asked: Initialize is answered on
// the next Tick (OnInitialized, then every confirmed purchase not yet finished, oldest first, as a
// platform delivers them again at each start); a purchase on the next Tick after it was decided.
// In the window (Options::confirmInWindow) a purchase waits for the player on a confirmation the
// window draws (AwaitingPlayer, PlayerBuys, PlayerCancels); without one it is decided at once.
// Buying ends as the outcome setting says: confirmed, failed, or pending; a pending purchase is
// confirmed after the pending seconds (counted from its start, or from the store's start for one
// left by an earlier run), or by ConfirmPending.
//
// The store writes its ledger rows and flushes the game's store at each transaction it makes,
// confirms, fails or finishes, as a platform keeps its own records; StageGranted alone is left to
// the game's next flush.
//
// Settings: "appStoreCatalogueFile" (the catalogue; default the shipped one), "appStoreAvailable"
// (true), "appStorePurchaseOutcome" ("confirm", "fail", "cancel", "pending"; default "confirm"),
// "appStorePendingSeconds" (a whole number; absent or negative: pending purchases stay pending),
// "appStoreStopAtFinish" (false; true stops the process, SIGSTOP, when the game finishes a
// transaction and before the store records it, so that a test can kill it there). A value out of
// range or unknown is warned about by key and replaced by the default.
class SimulatedAppStore final : public AppStoreService {
public:
    struct Options {
        bool available = true;
        PurchaseOutcome outcome = PurchaseOutcome::Confirm;
        int pendingSeconds = -1;
        bool confirmInWindow = false;
        bool stopAtFinish = false;
    };

    SimulatedAppStore(AppStoreCatalogue catalogue, BufferedPreferenceStore& store, Options options);
    static Options OptionsFrom(const Settings& settings);

    void Initialize(const std::vector<std::string>& productIds, AppStoreListener& listener) override;
    void Disconnect(AppStoreListener& listener) override;
    bool IsInitialized() const override { return initialized_; }
    void Purchase(std::string_view productId) override;
    bool IsConfirmed(const AppStorePurchase& purchase) const override;
    bool StageGranted(std::string_view transactionId) override;
    bool FinishTransaction(std::string_view transactionId) override;

    // One frame of unscaled time.
    void Tick(float unscaledDeltaTime);

    // The confirmation the window shows: the product the player is asked to buy, or none.
    const AppStoreProduct* AwaitingPlayer() const;
    void PlayerBuys();
    void PlayerCancels();
    // Confirms a pending purchase on the next Tick; false when it is not pending.
    bool ConfirmPending(std::string_view transactionId);

    const PurchaseLedger& Ledger() const { return ledger_; }
    const AppStoreCatalogue& Catalogue() const { return catalogue_; }

private:
    enum class RequestStep { Asked, AwaitingPlayer, Decided };
    struct Request {
        AppStoreProduct product;
        RequestStep step = RequestStep::Asked;
        PurchaseOutcome outcome = PurchaseOutcome::Confirm;
        std::uint64_t tick = 0; // the Tick count when it last changed: settled only on a later Tick
    };
    struct Refusal {
        std::string productId;
        AppStorePurchaseFailure failure;
        std::uint64_t tick;
    };
    struct Waiting {
        std::string transactionId;
        float seconds = 0;
        bool confirmNow = false;
        std::uint64_t tick = 0; // counted from the Tick after this one
    };

    void AnswerInitialize();
    void Settle(const Request& request);
    void ConfirmDuePending(float unscaledDeltaTime);
    void Refuse(std::string_view productId, AppStorePurchaseFailure failure);
    void Commit();

    AppStoreCatalogue catalogue_;
    PurchaseLedger ledger_;
    Options options_;
    AppStoreListener* listener_ = nullptr;
    bool initialized_ = false;
    bool ready_ = false; // answered available
    std::optional<std::uint64_t> initAskedAt_;
    std::vector<std::string> askedIds_;
    std::optional<Request> request_;
    std::vector<Refusal> refusals_;
    std::vector<Waiting> pending_;
    std::uint64_t ticks_ = 0;
};

} // namespace engine
