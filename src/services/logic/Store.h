#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Callback.h"

namespace Velmora {

enum class StoreProductKind { Consumable, NonConsumable, Subscription };

struct StoreProduct {
    std::string id;
    StoreProductKind kind = StoreProductKind::Consumable;
};

/// What the store knows of a registered product once it is ready.
struct StoreProductInfo {
    std::string id;
    bool availableToPurchase = false;
    std::string priceText;
    std::string title;
    std::string description;
    std::string currencyCode;
    double price = 0;
};

/// A paid product handed to the game. The store delivers it again, at every start, until it is confirmed.
struct StorePurchase {
    std::string productId;
    std::string transactionId;
};

enum class StoreInitFailure { PurchasingUnavailable = 0, NoProductsAvailable = 1, AppNotKnown = 2 };

enum class StorePurchaseFailure {
    PurchasingUnavailable = 0,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown,
};

/// Where the store's answers go. All arrive on the main thread on a later frame.
struct StoreListener {
    Action<> initialized;
    Action<StoreInitFailure> initializeFailed;
    Action<const StorePurchase&> delivered;
    Action<const std::string&, StorePurchaseFailure> failed;
};

/// The store purchasing service of the build's channel: it registers products, tells their prices, sells them and
/// restores what the player owns.
class Store {
public:
    virtual ~Store() = default;

    /// The name of the platform the store belongs to, as the bridge compares it with the running one.
    virtual std::string PlatformName() const = 0;

    virtual void Initialize(const std::vector<StoreProduct>& products, StoreListener listener) = 0;
    virtual bool IsReady() const = 0;
    virtual std::vector<StoreProductInfo> Products() const = 0;
    virtual std::optional<StoreProductInfo> Find(const std::string& productId) const = 0;

    /// Shows the purchase sheet; the answer is a delivery or a failure.
    virtual void Purchase(const std::string& productId) = 0;
    /// The game has granted the purchase: it is not delivered again.
    virtual void Confirm(const std::string& transactionId) = 0;
    /// Delivers again every owned non-consumable and subscription, then reports whether the restore ran.
    virtual void Restore(Action<bool> done) = 0;
};

} // namespace Velmora
