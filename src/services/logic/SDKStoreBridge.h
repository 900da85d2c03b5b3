#pragma once

#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "engine/scene/Routine.h"
#include "services/logic/SDKBase.h"
#include "services/logic/Store.h"

namespace Velmora {

VELMORA_ENUM(StoreInitStatus, None = 0, Waiting = 1, Done = 2);
VELMORA_ENUM(RestoreStatus, None = 0, Waiting = 1, Success = 2);

/// A bridge between the shop and the store of one channel, over the `Store` service. It registers the shop's
/// products, keeps their price texts, runs one purchase or restore at a time and turns each answer of the store into
/// one `SDKPurchaseResult` for the request's callback. A delivery goes to the open request only when it is that
/// request's product (or a restore is running); anything else is handed to the shop's replenishment. The store is
/// told a purchase is complete only once one of the two has taken it without an error.
class SDKStoreBridge : public SDKBase, public Object {
public:
    void SDKInit(const IapUserDefineData* record) override;
    void SDKPay(const IapUserDefineData* record) override;
    void SDKRestore(const IapUserDefineData* record) override;

    const std::map<std::string, std::string>& GetLocalizedProducts() const { return localizedProducts; }
    bool IsInitialized() const;
    bool PurchaseInProgress() const { return m_PurchaseInProgress; }
    StoreInitStatus InitStatus() const { return initStatus; }

    // The store's answers.
    void OnInitialized();
    void OnInitializeFailed(StoreInitFailure reason);
    void ProcessPurchase(const StorePurchase& purchase);
    void OnPurchaseFailed(const std::string& productId, StorePurchaseFailure reason);

protected:
    /// `tag` starts every log line ("GOOGLE---> "); `platform` is the store platform name restores need.
    SDKStoreBridge(std::string tag, std::string storeName, std::string platform);

    /// The kind the store registers a product as; none leaves it out.
    virtual std::optional<StoreProductKind> RegisteredKind(SDKProductType type) const = 0;
    virtual SDKPurchaseResult DeliveredResult(SDKProductType type);
    virtual SDKPurchaseResult FailedResult(SDKProductType type) const;
    virtual void OnInitFailedStatus() { initStatus = StoreInitStatus::Done; }
    virtual void OnRestoreRan(bool ran);
    virtual void OnRestoreStarted() {}

    void InitStorePurchase();
    void Log(const std::string& line) const;
    SDKProductType TypeOf(const std::string& productId) const;
    /// Hands a final or interim result to the open request and closes it unless the result is interim.
    void ReportToRequest(SDKPurchaseResult result, const std::string& transaction);
    /// Closes the open request with a final result.
    void FinishRequest(SDKPurchaseResult result, const std::string& transaction = {});

    std::string tag;
    std::string storeName;
    std::string platform;
    Store* store = nullptr;
    bool m_PurchaseInProgress = false;
    StoreInitStatus initStatus = StoreInitStatus::None;
    SDKProductTable gameProducts;
    std::map<std::string, std::string> localizedProducts;
    /// The running request, if any.
    std::optional<IapUserDefineData> purchaseData;
    bool restoreOpen = false;
    int restoredThisRequest = 0;
    IapUserDefineData initData;

private:
    /// Takes the record as the running request unless one runs already; a missing record is no request.
    bool OpenRequest(const IapUserDefineData* record, bool restore);
    void FailNotInitialized(const std::string& line);
    void Purchase(const std::string& productId);
    /// Returns whether the taker returned without an error.
    bool Hand(const std::function<void()>& taker, const std::string& what);
    void UserReplenishment(const StorePurchase& purchase);
};

/// The bridge of the Google Play store. A failed start may be retried by the next request.
class SDKGoogle final : public SDKStoreBridge {
public:
    SDKGoogle();
    DistChannel GetCurrentSDKType() const override { return DistChannel::Google; }

protected:
    std::optional<StoreProductKind> RegisteredKind(SDKProductType type) const override;
};

/// The bridge of the Apple App Store. Non-consumables arrive as restores; a restore the store says ran but that
/// brings no such purchase within 3 seconds fails. A failed start is not retried.
class SDKApple final : public SDKStoreBridge {
public:
    SDKApple();
    DistChannel GetCurrentSDKType() const override { return DistChannel::Apple; }
    RestoreStatus GetRestoreStatus() const { return restoreStatus; }

protected:
    std::optional<StoreProductKind> RegisteredKind(SDKProductType type) const override;
    SDKPurchaseResult DeliveredResult(SDKProductType type) override;
    SDKPurchaseResult FailedResult(SDKProductType type) const override;
    void OnInitFailedStatus() override { initStatus = StoreInitStatus::None; }
    void OnRestoreRan(bool ran) override;
    void OnRestoreStarted() override { restoreStatus = RestoreStatus::Waiting; }

private:
    RestoreStatus restoreStatus = RestoreStatus::None;
    RoutineHandle restoreFailCallback;
};

} // namespace Velmora
