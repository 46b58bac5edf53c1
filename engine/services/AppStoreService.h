#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// How the app store sells a product: used up by the game (bought again and again) or owned once.
enum class AppProductType { Consumable, NonConsumable };

// A product as the app store offers it to this player.
struct AppStoreProduct {
    std::string id;
    AppProductType type = AppProductType::Consumable;
    std::string title;          // the store's own name of the product
    std::string localizedPrice; // a decimal number as text, "4.99"
    std::string currencyCode;   // ISO 4217, "USD"
};

// A purchase the store has taken money for (or is waiting on), as it reports it.
struct AppStorePurchase {
    std::string transactionId;
    std::string productId;
    std::string localizedPrice;
    std::string currencyCode;
    // The game marked it granted (AppStoreService::StageGranted) in an earlier run but did not
    // finish it: a delivery again after a restart.
    bool granted = false;
};

enum class AppStorePurchaseFailure {
    Cancelled,   // the player said no
    Failed,      // the store could not take the payment
    NotReady,    // the store has not answered its start, or is not available
    Busy,        // another purchase is still being asked
    UnknownProduct,
};

// The store's calls back, all on the main thread, in a later frame than the call that asked.
class AppStoreListener {
public:
    virtual ~AppStoreListener() = default;
    // The answer to Initialize: whether the store can sell, and the products it knows of those
    // the game asked for.
    virtual void OnInitialized(bool available, const std::vector<AppStoreProduct>& products) = 0;
    // Paid for: the game grants it and then calls FinishTransaction. Delivered again at every
    // start until it is finished.
    virtual void OnPurchaseConfirmed(const AppStorePurchase& purchase) = 0;
    // Asked for and not paid yet; confirmed later (OnPurchaseConfirmed), perhaps in a later run.
    virtual void OnPurchasePending(const AppStorePurchase& purchase) = 0;
    virtual void OnPurchaseFailed(std::string_view productId, AppStorePurchaseFailure failure) = 0;
};

// A platform's app store: sells products for real money.
class AppStoreService {
public:
    virtual ~AppStoreService() = default;

    // Starts the store for these product ids; answered through the listener in a later frame.
    virtual void Initialize(const std::vector<std::string>& productIds, AppStoreListener& listener) = 0;
    // The listener is going away: it is answered no more.
    virtual void Disconnect(AppStoreListener& listener) = 0;
    virtual bool IsInitialized() const = 0;

    // Asks the player to buy the product; the outcome comes through the listener.
    virtual void Purchase(std::string_view productId) = 0;
    // True when the store's own records hold this transaction, paid for, of this product, and not
    // finished: the game grants nothing else.
    virtual bool IsConfirmed(const AppStorePurchase& purchase) const = 0;
    // Marks a confirmed purchase granted as a pending write of the game's store, made durable by
    // the game's next flush together with what the grant saved. False when the transaction is
    // not confirmed and unfinished.
    virtual bool StageGranted(std::string_view transactionId) = 0;
    // The game has granted the purchase and made it durable: the store delivers it no more. False
    // (and nothing finished) for a transaction not confirmed, or one whose grant is not durable
    // yet: finishing it would lose the grant if the game stopped now.
    virtual bool FinishTransaction(std::string_view transactionId) = 0;
};

std::string_view ToText(AppStorePurchaseFailure failure);

} // namespace engine
