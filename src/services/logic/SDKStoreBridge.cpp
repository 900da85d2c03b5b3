#include "services/logic/SDKStoreBridge.h"

#include <fmt/format.h>

#include "services/logic/OutsideServices.h"
#include "utils/Debugger.h"

namespace Velmora {

namespace {

constexpr float kAppleRestoreWaitSeconds = 3;

const char* FailureName(StorePurchaseFailure reason) {
    switch (reason) {
    case StorePurchaseFailure::PurchasingUnavailable: return "PurchasingUnavailable";
    case StorePurchaseFailure::ExistingPurchasePending: return "ExistingPurchasePending";
    case StorePurchaseFailure::ProductUnavailable: return "ProductUnavailable";
    case StorePurchaseFailure::SignatureInvalid: return "SignatureInvalid";
    case StorePurchaseFailure::UserCancelled: return "UserCancelled";
    case StorePurchaseFailure::PaymentDeclined: return "PaymentDeclined";
    case StorePurchaseFailure::DuplicateTransaction: return "DuplicateTransaction";
    case StorePurchaseFailure::Unknown: return "Unknown";
    }
    return "default";
}

const char* InitFailureName(StoreInitFailure reason) {
    switch (reason) {
    case StoreInitFailure::PurchasingUnavailable: return "PurchasingUnavailable";
    case StoreInitFailure::NoProductsAvailable: return "NoProductsAvailable";
    case StoreInitFailure::AppNotKnown: return "AppNotKnown";
    }
    return "Unknown";
}

} // namespace

SDKStoreBridge::SDKStoreBridge(std::string tag, std::string storeName, std::string platform)
    : tag(std::move(tag)), storeName(std::move(storeName)), platform(std::move(platform)) {}

void SDKStoreBridge::Log(const std::string& line) const {
    Debugger::Log(LogTag::Iap, tag + line);
}

bool SDKStoreBridge::IsInitialized() const {
    Log("start 是否初始化333333");
    return store != nullptr && store->IsReady();
}

SDKProductType SDKStoreBridge::TypeOf(const std::string& productId) const {
    const auto found = gameProducts.find(productId);
    return found == gameProducts.end() ? SDKProductType::eProductType_Normal : found->second;
}

void SDKStoreBridge::SDKInit(const IapUserDefineData* record) {
    Log("start 初始化");
    if (record != nullptr) {
        const auto* table = std::any_cast<SDKProductTable>(&record->userData);
        gameProducts = table != nullptr ? *table : SDKProductTable{};
        initData = *record;
    }
    InitStorePurchase();
}

void SDKStoreBridge::InitStorePurchase() {
    Log("start 初始化222222");
    if (IsInitialized()) {
        if (initData.userInitSuccessCallback) {
            initData.userInitSuccessCallback();
        }
        return;
    }
    store = Services().store.get();
    if (store == nullptr) {
        Debugger::LogError(LogTag::Iap, tag + "no store service");
        return;
    }
    std::vector<StoreProduct> products;
    for (const auto& [id, type] : gameProducts) {
        if (const auto kind = RegisteredKind(type)) {
            products.push_back({id, *kind});
        }
    }
    Log("start 初始化444444444");
    initStatus = StoreInitStatus::Waiting;
    StoreListener listener;
    listener.initialized = {this, &SDKStoreBridge::OnInitialized};
    listener.initializeFailed = {this, &SDKStoreBridge::OnInitializeFailed};
    listener.delivered = {this, &SDKStoreBridge::ProcessPurchase};
    listener.failed = {this, &SDKStoreBridge::OnPurchaseFailed};
    store->Initialize(products, std::move(listener));
}

void SDKStoreBridge::OnInitialized() {
    initStatus = StoreInitStatus::Done;
    Log("初始化成功!!!");
    for (const auto& [id, type] : gameProducts) {
        if (const auto info = store->Find(id)) {
            localizedProducts[id] = info->priceText;
        }
    }
    for (const auto& info : store->Products()) {
        Log(fmt::format("{}|{}|{}|{}|{}", info.title, info.priceText, info.description, info.currencyCode, info.price));
    }
    if (initData.userInitSuccessCallback) {
        initData.userInitSuccessCallback();
    }
}

void SDKStoreBridge::OnInitializeFailed(StoreInitFailure reason) {
    OnInitFailedStatus();
    Log(std::string("初始化失败:") + InitFailureName(reason));
    switch (reason) {
    case StoreInitFailure::PurchasingUnavailable:
        Log("Billing disabled! Ask the user if billing is disabled in device settings.");
        break;
    case StoreInitFailure::NoProductsAvailable:
        Log("No products available for purchase! Developer configuration error; check product metadata!");
        break;
    case StoreInitFailure::AppNotKnown: Log("Is your App correctly uploaded on the relevant publisher console?"); break;
    }
}

bool SDKStoreBridge::OpenRequest(const IapUserDefineData* record, bool restore) {
    if (m_PurchaseInProgress) {
        Log("正在支付中");
        return false;
    }
    if (record == nullptr) {
        return false;
    }
    purchaseData = *record;
    restoreOpen = restore;
    restoredThisRequest = 0;
    return true;
}

void SDKStoreBridge::SDKPay(const IapUserDefineData* record) {
    if (OpenRequest(record, false)) {
        Purchase(record->platformProductId);
    }
}

void SDKStoreBridge::FailNotInitialized(const std::string& line) {
    Log(line);
    FinishRequest(SDKPurchaseResult::ePurchaseResult_InitFail);
    // A start that failed may be tried again; one still waiting is left to finish.
    if (initStatus == StoreInitStatus::Done) {
        InitStorePurchase();
    }
}

void SDKStoreBridge::Purchase(const std::string& productId) {
    if (!IsInitialized()) {
        FailNotInitialized("BuyProductID FAIL. Not initialized.");
        return;
    }
    const auto info = store->Find(productId);
    if (info && info->availableToPurchase) {
        Log(fmt::format("Purchasing product asychronously: '{}'", productId));
        m_PurchaseInProgress = true;
        store->Purchase(productId);
        ReportToRequest(SDKPurchaseResult::ePurchaseResult_Purching, {});
        return;
    }
    Log("BuyProductID FAIL. ePurchaseResult_UnavailableProduct.");
    FinishRequest(SDKPurchaseResult::ePurchaseResult_UnavailableProduct);
}

void SDKStoreBridge::SDKRestore(const IapUserDefineData* record) {
    if (!OpenRequest(record, true)) {
        return;
    }
    if (!IsInitialized()) {
        FailNotInitialized(GetCurrentSDKType() == DistChannel::Apple ? "BuyProductID FAIL. Not initialized."
                                                                     : "Restore FAIL. Not initialized.");
        return;
    }
    const std::string current = store->PlatformName();
    if (current != platform) {
        Log("RestorePurchases FAIL. Not supported on this platform. Current = " + current);
        FinishRequest(SDKPurchaseResult::ePurchaseResult_RestoreFailure);
        return;
    }
    Log("RestorePurchases started ...");
    m_PurchaseInProgress = true;
    OnRestoreStarted();
    store->Restore({this, [this](bool ran) {
                        Log(fmt::format("RestorePurchases continuing: {}. If no further messages, no purchases "
                                        "available to restore.",
                                        ran));
                        OnRestoreRan(ran);
                    }});
}

void SDKStoreBridge::OnRestoreRan(bool ran) {
    // A restore that brought nothing has not restored anything.
    FinishRequest(ran && restoredThisRequest > 0 ? SDKPurchaseResult::ePurchaseResult_RestoreSuccess
                                                 : SDKPurchaseResult::ePurchaseResult_RestoreFailure);
}

SDKPurchaseResult SDKStoreBridge::DeliveredResult(SDKProductType) {
    return SDKPurchaseResult::ePurchaseResult_Success;
}

SDKPurchaseResult SDKStoreBridge::FailedResult(SDKProductType) const {
    return SDKPurchaseResult::ePurchaseResult_Failure;
}

void SDKStoreBridge::ProcessPurchase(const StorePurchase& purchase) {
    const SDKPurchaseResult result = DeliveredResult(TypeOf(purchase.productId));
    const bool forRequest =
        purchaseData && (restoreOpen ? m_PurchaseInProgress
                                     : m_PurchaseInProgress && purchase.productId == purchaseData->platformProductId);
    bool taken = false;
    if (forRequest && purchaseData->userPurchaseCallback) {
        const IapUserDefineData request = *purchaseData;
        if (restoreOpen) {
            ++restoredThisRequest;
            // The restore stays open for further purchases; the Apple store's restore success closes it.
            if (result == SDKPurchaseResult::ePurchaseResult_RestoreSuccess) {
                restoreOpen = false;
                m_PurchaseInProgress = false;
                purchaseData.reset();
            }
        } else {
            m_PurchaseInProgress = false;
            purchaseData.reset();
        }
        taken = Hand([&] { request.userPurchaseCallback(request.userData, result, purchase.transactionId); },
                     purchase.productId);
    } else {
        UserReplenishment(purchase);
        return;
    }
    if (taken) {
        store->Confirm(purchase.transactionId);
    }
}

void SDKStoreBridge::UserReplenishment(const StorePurchase& purchase) {
    Log("UserReplenishment productID:" + purchase.productId + ", transactionID:" + purchase.transactionId);
    if (!initData.userReplenishment || purchase.productId.empty() || purchase.transactionId.empty()) {
        // Nobody took it: the store delivers it again at the next start.
        return;
    }
    if (Hand([&] { initData.userReplenishment(purchase.productId, purchase.transactionId); }, purchase.productId)) {
        store->Confirm(purchase.transactionId);
    }
}

bool SDKStoreBridge::Hand(const std::function<void()>& taker, const std::string& what) {
    try {
        taker();
        return true;
    } catch (const std::exception& error) {
        Debugger::LogError(LogTag::Iap, tag + "delivery of " + what + " failed: " + error.what());
    } catch (...) {
        Debugger::LogError(LogTag::Iap, tag + "delivery of " + what + " failed");
    }
    return false;
}

void SDKStoreBridge::OnPurchaseFailed(const std::string& productId, StorePurchaseFailure reason) {
    Log("OnPurchaseFailed, item:" + productId + ", reason:" + FailureName(reason) + ", transactionId");
    Log(std::string("OnPurchaseFailed, ") + FailureName(reason));
    if (!purchaseData || restoreOpen || purchaseData->platformProductId != productId) {
        return;
    }
    switch (reason) {
    case StorePurchaseFailure::Unknown: FinishRequest(SDKPurchaseResult::ePurchaseResult_Unknown); break;
    case StorePurchaseFailure::UserCancelled: FinishRequest(SDKPurchaseResult::ePurchaseResult_UserCancelled); break;
    default: FinishRequest(FailedResult(TypeOf(productId))); break;
    }
}

void SDKStoreBridge::ReportToRequest(SDKPurchaseResult result, const std::string& transaction) {
    if (!purchaseData) {
        return;
    }
    const IapUserDefineData request = *purchaseData;
    if (result != SDKPurchaseResult::ePurchaseResult_Purching) {
        m_PurchaseInProgress = false;
        restoreOpen = false;
        purchaseData.reset();
    }
    if (request.userPurchaseCallback) {
        request.userPurchaseCallback(request.userData, result, transaction);
    }
}

void SDKStoreBridge::FinishRequest(SDKPurchaseResult result, const std::string& transaction) {
    m_PurchaseInProgress = false;
    ReportToRequest(result, transaction);
}

SDKGoogle::SDKGoogle() : SDKStoreBridge("GOOGLE---> google ", "GooglePlay", "Android") {}

std::optional<StoreProductKind> SDKGoogle::RegisteredKind(SDKProductType type) const {
    return type == SDKProductType::eProductType_Normal ? StoreProductKind::Consumable : StoreProductKind::Subscription;
}

SDKApple::SDKApple() : SDKStoreBridge("APPLE---> apple ", "AppleAppStore", "IPhonePlayer") {}

std::optional<StoreProductKind> SDKApple::RegisteredKind(SDKProductType type) const {
    switch (type) {
    case SDKProductType::eProductType_Normal: return StoreProductKind::Consumable;
    case SDKProductType::eProductType_Nonconsumable: return StoreProductKind::NonConsumable;
    default: return std::nullopt;
    }
}

SDKPurchaseResult SDKApple::DeliveredResult(SDKProductType type) {
    if (type != SDKProductType::eProductType_Nonconsumable) {
        return SDKPurchaseResult::ePurchaseResult_Success;
    }
    Log("ProcessPurchase success, restore success");
    restoreStatus = RestoreStatus::Success;
    restoreFailCallback.Stop();
    return SDKPurchaseResult::ePurchaseResult_RestoreSuccess;
}

SDKPurchaseResult SDKApple::FailedResult(SDKProductType type) const {
    return type == SDKProductType::eProductType_Nonconsumable ? SDKPurchaseResult::ePurchaseResult_RestoreFailure
                                                              : SDKPurchaseResult::ePurchaseResult_Failure;
}

void SDKApple::OnRestoreRan(bool ran) {
    if (!ran) {
        FinishRequest(SDKPurchaseResult::ePurchaseResult_RestoreFailure);
        return;
    }
    if (restoreStatus == RestoreStatus::Success) {
        return;
    }
    restoreFailCallback = Routines::After(*this, kAppleRestoreWaitSeconds,
                                          {this, [this] {
                                               if (restoreOpen) {
                                                   FinishRequest(SDKPurchaseResult::ePurchaseResult_RestoreFailure);
                                               }
                                           }});
}

} // namespace Velmora
