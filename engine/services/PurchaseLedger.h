#pragma once

#include "engine/services/AppStoreService.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class BufferedPreferenceStore;
class StoreTable;

// Where a transaction of the app store stands. Confirmed and granted ones are delivered again at
// each start until finished.
enum class PurchaseState { Pending, Confirmed, Granted, Finished, Cancelled, Failed };

// The app store's record of every transaction, a table "purchase_ledger" in the game's store
// (transaction_id, product_id, state, price, currency). Transaction ids are "T" and a ten-digit
// number that counts up, so the key order is the order they were made in.
//
// Writes are staged: Add and SetState make a pending row, durable with the store's next flush.
class PurchaseLedger {
public:
    struct Entry {
        AppStorePurchase purchase;
        PurchaseState state = PurchaseState::Pending;
    };

    explicit PurchaseLedger(BufferedPreferenceStore& store);

    BufferedPreferenceStore& Store() { return store_; }

    // A new transaction of the product, in the given state; its id.
    std::string Add(const AppStoreProduct& product, PurchaseState state);
    void SetState(std::string_view transactionId, PurchaseState state);
    std::optional<Entry> Find(std::string_view transactionId) const;
    // True when the transaction is in this state as a restart would see it.
    bool IsDurably(std::string_view transactionId, PurchaseState state) const;
    // Every transaction in one of the states, oldest first.
    std::vector<Entry> InState(std::initializer_list<PurchaseState> states) const;

    static std::string_view ToText(PurchaseState state);

private:
    BufferedPreferenceStore& store_;
    StoreTable& table_;
    long long lastNumber_ = 0;
};

} // namespace engine
