#pragma once

#include <any>
#include <functional>
#include <map>
#include <string>

#include "engine/core/Enum.h"
#include "framework/BuildSettings.h"

namespace Velmora {

VELMORA_ENUM(SDKProductType, eProductType_Normal = 1, eProductType_Subscription = 2, eProductType_Nonconsumable = 3);

VELMORA_ENUM(SDKPurchaseResult, ePurchaseResult_Success = 0, ePurchaseResult_Failure = 1, ePurchaseResult_InitFail = 2,
             ePurchaseResult_Purching = 3, ePurchaseResult_RestoreSuccess = 4, ePurchaseResult_RestoreFailure = 5,
             ePurchaseResult_UnavailableProduct = 6, ePurchaseResult_UserCancelled = 7, ePurchaseResult_Error = 8,
             ePurchaseResult_Unknown = 9);

/// The shop's product table handed to the store at initialisation: store product id to kind.
using SDKProductTable = std::map<std::string, SDKProductType>;

/// One request of the shop to the store bridge. At initialisation `userData` holds an `SDKProductTable`; at pay and
/// restore it holds the shop's item, which comes back unchanged with the result. A callback that throws has not
/// taken the purchase, so the store is not told it is complete.
struct IapUserDefineData {
    DistChannel distChannel = DistChannel::None;
    std::any userData;
    std::string platformProductId;
    std::function<void()> userInitSuccessCallback;
    std::function<void(const std::any& userData, SDKPurchaseResult result, const std::string& transaction)>
        userPurchaseCallback;
    /// A paid purchase that no open request could take: the shop books and grants it by its store id.
    std::function<void(const std::string& productId, const std::string& transactionId)> userReplenishment;
};

/// What a store bridge offers the platform manager. A missing record (null) is a request that does nothing.
class ISDK {
public:
    virtual ~ISDK() = default;
    virtual DistChannel GetCurrentSDKType() const = 0;
    virtual void SDKInit(const IapUserDefineData* record) = 0;
    virtual void SDKExit(const IapUserDefineData* record) = 0;
    virtual void SDKLogin(const IapUserDefineData* record) = 0;
    virtual void SDKLogout(const IapUserDefineData* record) = 0;
    virtual void SDKPay(const IapUserDefineData* record) = 0;
    virtual void SDKShare(const IapUserDefineData* record) = 0;
    virtual void SDKRestore(const IapUserDefineData* record) = 0;
};

/// The bridge of no store: every request does nothing.
class SDKBase : public ISDK {
public:
    DistChannel GetCurrentSDKType() const override { return DistChannel::None; }
    void SDKInit(const IapUserDefineData*) override {}
    void SDKExit(const IapUserDefineData*) override {}
    void SDKLogin(const IapUserDefineData*) override {}
    void SDKLogout(const IapUserDefineData*) override {}
    void SDKPay(const IapUserDefineData*) override {}
    void SDKShare(const IapUserDefineData*) override {}
    void SDKRestore(const IapUserDefineData*) override {}
};

} // namespace Velmora
