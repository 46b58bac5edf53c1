#include "engine/services/SimulatedAppStore.h"

#include "engine/core/Log.h"
#include "engine/services/Settings.h"
#include "engine/store/BufferedPreferenceStore.h"

#include <csignal>
#include <cstdio>

namespace engine {

std::string_view ToText(AppStorePurchaseFailure failure) {
    switch (failure) {
    case AppStorePurchaseFailure::Cancelled: return "cancelled";
    case AppStorePurchaseFailure::Failed: return "failed";
    case AppStorePurchaseFailure::NotReady: return "the store is not ready";
    case AppStorePurchaseFailure::Busy: return "another purchase is under way";
    case AppStorePurchaseFailure::UnknownProduct: return "unknown product";
    }
    return "failed";
}

namespace {

PurchaseOutcome ParseOutcome(const Settings& settings) {
    const std::string text = settings.GetString("appStorePurchaseOutcome", "confirm");
    if (text == "confirm") return PurchaseOutcome::Confirm;
    if (text == "fail") return PurchaseOutcome::Fail;
    if (text == "cancel") return PurchaseOutcome::Cancel;
    if (text == "pending") return PurchaseOutcome::Pending;
    Log::Warning("setting appStorePurchaseOutcome is not one of confirm, fail, cancel, pending; using confirm");
    return PurchaseOutcome::Confirm;
}

} // namespace

SimulatedAppStore::SimulatedAppStore(AppStoreCatalogue catalogue, BufferedPreferenceStore& store, Options options)
    : catalogue_(std::move(catalogue)), ledger_(store), options_(options) {}

SimulatedAppStore::Options SimulatedAppStore::OptionsFrom(const Settings& settings) {
    Options options;
    options.available = settings.GetBool("appStoreAvailable", true);
    options.outcome = ParseOutcome(settings);
    const std::int64_t seconds = settings.GetInt("appStorePendingSeconds", -1);
    options.pendingSeconds = seconds < 0 ? -1 : static_cast<int>(std::min<std::int64_t>(seconds, 1 << 30));
    options.stopAtFinish = settings.GetBool("appStoreStopAtFinish", false);
    return options;
}

void SimulatedAppStore::Initialize(const std::vector<std::string>& productIds, AppStoreListener& listener) {
    if (listener_) return;
    listener_ = &listener;
    askedIds_ = productIds;
    initAskedAt_ = ticks_;
}

void SimulatedAppStore::Disconnect(AppStoreListener& listener) {
    if (listener_ != &listener) return;
    listener_ = nullptr;
    initialized_ = ready_ = false;
    initAskedAt_.reset();
    request_.reset();
    refusals_.clear();
    pending_.clear();
}

void SimulatedAppStore::Purchase(std::string_view productId) {
    if (!listener_) return;
    const AppStoreProduct* product = catalogue_.Find(productId);
    if (!ready_) return Refuse(productId, AppStorePurchaseFailure::NotReady);
    if (request_) return Refuse(productId, AppStorePurchaseFailure::Busy);
    if (!product) return Refuse(productId, AppStorePurchaseFailure::UnknownProduct);
    request_ = Request{*product, options_.confirmInWindow ? RequestStep::AwaitingPlayer : RequestStep::Asked,
                       options_.outcome, ticks_};
}

void SimulatedAppStore::Refuse(std::string_view productId, AppStorePurchaseFailure failure) {
    refusals_.push_back({std::string(productId), failure, ticks_});
}

const AppStoreProduct* SimulatedAppStore::AwaitingPlayer() const {
    return request_ && request_->step == RequestStep::AwaitingPlayer ? &request_->product : nullptr;
}

void SimulatedAppStore::PlayerBuys() {
    if (!AwaitingPlayer()) return;
    request_->step = RequestStep::Decided;
    request_->tick = ticks_;
}

void SimulatedAppStore::PlayerCancels() {
    if (!AwaitingPlayer()) return;
    request_->step = RequestStep::Decided;
    request_->outcome = PurchaseOutcome::Cancel;
    request_->tick = ticks_;
}

bool SimulatedAppStore::ConfirmPending(std::string_view transactionId) {
    for (Waiting& waiting : pending_)
        if (waiting.transactionId == transactionId) {
            waiting.confirmNow = true;
            return true;
        }
    return false;
}

void SimulatedAppStore::Tick(float unscaledDeltaTime) {
    ++ticks_;
    if (!listener_) return;
    if (initAskedAt_ && *initAskedAt_ < ticks_) AnswerInitialize();
    if (!listener_) return;
    // Answers for the calls made before this Tick only; those made by the answers wait for the next.
    if (!refusals_.empty()) {
        std::vector<Refusal> due;
        std::erase_if(refusals_, [&](const Refusal& r) {
            if (r.tick >= ticks_) return false;
            due.push_back(r);
            return true;
        });
        for (const Refusal& refusal : due)
            if (listener_) listener_->OnPurchaseFailed(refusal.productId, refusal.failure);
    }
    if (request_ && request_->step != RequestStep::AwaitingPlayer && request_->tick < ticks_) {
        const Request settled = *request_;
        request_.reset();
        Settle(settled);
    }
    if (listener_) ConfirmDuePending(unscaledDeltaTime);
}

void SimulatedAppStore::AnswerInitialize() {
    initAskedAt_.reset();
    initialized_ = true;
    ready_ = options_.available;
    std::vector<AppStoreProduct> products;
    if (ready_) {
        for (const std::string& id : askedIds_) {
            if (const AppStoreProduct* product = catalogue_.Find(id))
                products.push_back(*product);
            else
                Log::Warning("app store: the product " + Log::Excerpt(id) + " is not in the catalogue");
        }
    }
    AppStoreListener* listener = listener_;
    listener->OnInitialized(ready_, products);
    if (!ready_ || listener_ != listener) return;
    // Left by an earlier run: paid for and never finished, or still waiting for the payment.
    for (const auto& entry : ledger_.InState({PurchaseState::Confirmed, PurchaseState::Granted})) {
        if (listener_ != listener) return;
        listener->OnPurchaseConfirmed(entry.purchase);
    }
    for (const auto& entry : ledger_.InState({PurchaseState::Pending}))
        pending_.push_back({entry.purchase.transactionId, 0, false, ticks_});
}

void SimulatedAppStore::Settle(const Request& request) {
    const PurchaseState state = request.outcome == PurchaseOutcome::Confirm ? PurchaseState::Confirmed
                                : request.outcome == PurchaseOutcome::Pending ? PurchaseState::Pending
                                : request.outcome == PurchaseOutcome::Cancel  ? PurchaseState::Cancelled
                                                                              : PurchaseState::Failed;
    const std::string id = ledger_.Add(request.product, state);
    Commit();
    const AppStorePurchase purchase{id, request.product.id, request.product.localizedPrice,
                                    request.product.currencyCode, false};
    switch (request.outcome) {
    case PurchaseOutcome::Confirm: listener_->OnPurchaseConfirmed(purchase); break;
    case PurchaseOutcome::Pending:
        pending_.push_back({id, 0, false, ticks_});
        listener_->OnPurchasePending(purchase);
        break;
    case PurchaseOutcome::Cancel: listener_->OnPurchaseFailed(purchase.productId, AppStorePurchaseFailure::Cancelled); break;
    case PurchaseOutcome::Fail: listener_->OnPurchaseFailed(purchase.productId, AppStorePurchaseFailure::Failed); break;
    }
}

void SimulatedAppStore::ConfirmDuePending(float unscaledDeltaTime) {
    if (pending_.empty()) return;
    std::vector<std::string> due;
    std::erase_if(pending_, [&](Waiting& waiting) {
        if (waiting.tick >= ticks_) return false;
        waiting.seconds += unscaledDeltaTime;
        const bool now = waiting.confirmNow ||
                         (options_.pendingSeconds >= 0 && waiting.seconds >= static_cast<float>(options_.pendingSeconds));
        if (now) due.push_back(waiting.transactionId);
        return now;
    });
    for (const std::string& id : due) {
        const auto entry = ledger_.Find(id);
        if (!entry || entry->state != PurchaseState::Pending) continue;
        ledger_.SetState(id, PurchaseState::Confirmed);
        Commit();
        if (listener_) listener_->OnPurchaseConfirmed(entry->purchase);
    }
}

bool SimulatedAppStore::IsConfirmed(const AppStorePurchase& purchase) const {
    const auto entry = ledger_.Find(purchase.transactionId);
    return entry && (entry->state == PurchaseState::Confirmed || entry->state == PurchaseState::Granted) &&
           entry->purchase.productId == purchase.productId &&
           entry->purchase.localizedPrice == purchase.localizedPrice &&
           entry->purchase.currencyCode == purchase.currencyCode;
}

bool SimulatedAppStore::StageGranted(std::string_view transactionId) {
    const auto entry = ledger_.Find(transactionId);
    if (!entry || entry->state != PurchaseState::Confirmed) return false;
    ledger_.SetState(transactionId, PurchaseState::Granted);
    return true;
}

bool SimulatedAppStore::FinishTransaction(std::string_view transactionId) {
    const auto entry = ledger_.Find(transactionId);
    if (!entry || (entry->state != PurchaseState::Confirmed && entry->state != PurchaseState::Granted)) return false;
    if (entry->state == PurchaseState::Granted && !ledger_.IsDurably(transactionId, PurchaseState::Granted)) {
        Log::Warning("app store: the transaction " + entry->purchase.transactionId +
                     " is not finished: its grant is not saved yet");
        return false;
    }
    if (options_.stopAtFinish) {
        std::printf("app store: stopped before finishing the transaction %s\n", entry->purchase.transactionId.c_str());
        std::fflush(stdout);
        std::raise(SIGSTOP);
    }
    ledger_.SetState(transactionId, PurchaseState::Finished);
    Commit();
    return true;
}

void SimulatedAppStore::Commit() {
    try {
        ledger_.Store().Flush();
    } catch (const StoreError& error) {
        // Kept pending: the game's next flush writes it.
        Log::Error(std::string("app store: the ledger could not be saved: ") + error.what());
    }
}

} // namespace engine
