/*
 * Forwards the game's requests for ads, analytics, purchases, customer chat and device state to
 * whatever stands behind them, and drops a request when nothing does. The ad, analytics and store
 * holders are made by their Init calls and then kept, whereas the chat, the native bridge and the
 * URL opener are looked up in `Services()` on each use. Chat has an order of its own:
 * `InitSupport` stores the record, a successful answer sets the flag and sends the user data, and
 * only then does `ShowConversation` open anything.
 */
#include "services/logic/PlatformManager.h"

#include <nlohmann/json.hpp>

#include "services/logic/AdsUserDefineData.h"
#include "services/logic/CustomerChat.h"
#include "services/logic/NativeBridge.h"
#include "services/logic/OutsideServices.h"
#include "services/logic/PlatformUtil.h"
#include "services/logic/SDKManager.h"
#include "services/logic/UrlOpener.h"

namespace Velmora {

// The constructor and destructor are defined here because `SDKManager` is only forward-declared in
// the header, and a `unique_ptr` to it can be destroyed only where the type is complete.
PlatformManager::PlatformManager() = default;
PlatformManager::~PlatformManager() = default;

// Ads ------------------------------------------------------------------------------------------------------------

void PlatformManager::InitAds(std::shared_ptr<AdsBaseManager> layer, AdsUserDefineData& data) {
    if (!adsMgr) {
        adsMgr = std::make_unique<AdsManager>();
    }
    // A repeated call keeps the same `AdsManager`, so a pointer taken from `Ads()` stays valid
    // while the layer is handed in anew.
    adsMgr->InitAds(std::move(layer), data);
}

namespace {

// The layer when there is one. The ad controller creates it before any request, so a request without one is a
// fault of the caller, and it is dropped.
AdsBaseManager* LayerOf(const std::unique_ptr<AdsManager>& holder) {
    // Null until `InitAds` has made the holder, so callers have just this one pointer to test.
    return holder ? holder->Layer() : nullptr;
}

// Videos and interstitials go only to a layer of a kind the build knows.
AdsBaseManager* FullScreenLayerOf(const std::unique_ptr<AdsManager>& holder) {
    return holder ? holder->LayerOfKnownKind() : nullptr;
}

} // namespace

bool PlatformManager::IsRewardAdReady() {
    AdsBaseManager* layer = FullScreenLayerOf(adsMgr);
    // The null test comes first and ends the expression, so without a usable layer the answer is
    // false and nothing is called.
    return layer && layer->IsRewardAdReady();
}

bool PlatformManager::IsInterstitialAdReady() {
    AdsBaseManager* layer = FullScreenLayerOf(adsMgr);
    return layer && layer->IsInterstitialAdReady();
}

void PlatformManager::LoadInterstitialAds(AdsUserDefineData& data) {
    // Without a layer of a known kind the request ends here, and nothing is reported back through
    // `data`. The same goes for the other full-screen requests below.
    if (AdsBaseManager* layer = FullScreenLayerOf(adsMgr)) {
        layer->LoadInterstitialAds(data);
    }
}

void PlatformManager::PlayInterstitialAds(AdsUserDefineData& data) {
    if (AdsBaseManager* layer = FullScreenLayerOf(adsMgr)) {
        layer->PlayInterstitialAds(data);
    }
}

void PlatformManager::LoadRewardAds(AdsUserDefineData& data) {
    if (AdsBaseManager* layer = FullScreenLayerOf(adsMgr)) {
        layer->LoadRewardAds(data);
    }
}

void PlatformManager::PlayRewardAds(AdsUserDefineData& data) {
    if (AdsBaseManager* layer = FullScreenLayerOf(adsMgr)) {
        layer->PlayRewardAds(data);
    }
}

bool PlatformManager::IsBannerAdReady() {
    // Banners take the layer whatever its kind, as do the size queries and the frame update. A
    // layer of an unknown kind is therefore still pumped and can show banners, while videos and
    // interstitials are refused.
    AdsBaseManager* layer = LayerOf(adsMgr);
    return layer && layer->IsBannerAdReady();
}

void PlatformManager::LoadBannerAds(AdsUserDefineData& data) {
    if (AdsBaseManager* layer = LayerOf(adsMgr)) {
        layer->LoadBannerAds(data);
    }
}

void PlatformManager::ShowBannerAds() {
    if (AdsBaseManager* layer = LayerOf(adsMgr)) {
        layer->ShowBannerAds();
    }
}

void PlatformManager::HideBannerAds() {
    if (AdsBaseManager* layer = LayerOf(adsMgr)) {
        layer->HideBannerAds();
    }
}

float PlatformManager::GetWidthInPixels() {
    AdsBaseManager* layer = LayerOf(adsMgr);
    return layer ? layer->GetWidthInPixels() : 0;
}

float PlatformManager::GetHeightInPixels() {
    AdsBaseManager* layer = LayerOf(adsMgr);
    return layer ? layer->GetHeightInPixels() : 0;
}

void PlatformManager::AdsUpdate() {
    // `OnUpdate` calls this each frame, also before `InitAds`, so a missing layer is an ordinary
    // case here.
    if (AdsBaseManager* layer = LayerOf(adsMgr)) {
        layer->Update();
    }
}

// Analytics and the store ---------------------------------------------------------------------------------------

void PlatformManager::InitAnalytics(std::shared_ptr<IAnalyticsInterface> layer, const AnalyticsUserDefineData& data) {
    if (!analyticsMgr) {
        analyticsMgr = std::make_unique<AnalyticsManager>();
    }
    // As with ads, the manager is made once and reused, so what `Analytics()` returned earlier
    // stays valid across calls.
    analyticsMgr->InitAnalytics(std::move(layer), data);
}

void PlatformManager::InitSDK(const IapUserDefineData& record) {
    if (!sdkMgr) {
        sdkMgr = std::make_unique<SDKManager>();
    }
    sdkMgr->Init(record);
}

void PlatformManager::SDKPay(const IapUserDefineData& record) {
    if (sdkMgr) {
        sdkMgr->SDKPay(record);
    }
}

void PlatformManager::SDKRestore(const IapUserDefineData& record) {
    if (sdkMgr) {
        sdkMgr->SDKRestore(record);
    }
}

const std::map<std::string, std::string>* PlatformManager::SDKGetLocalizedProducts() const {
    // The result is a borrowed pointer that callers must test: it is null until `InitSDK` has made
    // the manager.
    return sdkMgr ? sdkMgr->SDKGetLocalizedProducts() : nullptr;
}

// Customer service -----------------------------------------------------------------------------------------------

Json PlatformManager::SupportRecord(const SupportUserDefineData& data) {
    // The key spellings, with their mixed capitals, are what the chat receives, so renaming a
    // field must leave them unchanged.
    Json record = Json::object();
    record["visitorId"] = data.visitorId;
    record["UDID"] = data.UDID;
    record["level"] = data.level;
    record["createTime"] = data.createTime;
    record["Totallap"] = data.Totallap;
    record["lastLoginTime"] = data.lastLoginTime;
    record["Name"] = data.Name;
    return record;
}

void PlatformManager::InitSupport(const SupportUserDefineData& data) {
    // Kept before anything else because the chat's answer arrives later, when the caller's record
    // may be gone; the success handler sends this copy.
    defineData = data;
    CustomerChat* chat = Services().customerChat.get();
    if (!chat) {
        // Without a chat the record is still kept, but `isInitSupport` does not change.
        return;
    }
    const BuildSettings& settings = BuildSettings::Instance();
    // The lambda captures `this`, so this component must still exist when the answer arrives.
    chat->Start({settings.chatAppKey, settings.chatAppId, settings.chatDomain}, SupportRecord(defineData),
                {this, [this](bool success, std::string message) { SupportChat_onSupportChatInit(success, message); }});
}

void PlatformManager::SupportChat_onSupportChatInit(bool success, const std::string& /*message*/) {
    // The latest answer wins: a failure after an earlier success clears the flag, and
    // `ShowConversation` does nothing again.
    isInitSupport = success;
    if (success) {
        UpdateUserInfo(defineData);
    }
}

void PlatformManager::UpdateUserInfo(const SupportUserDefineData& data) {
    if (CustomerChat* chat = Services().customerChat.get()) {
        // The whole record travels as JSON text inside the `customData` string, and `dump()`
        // throws on text that is not valid UTF-8. The record passed in is sent but not stored, so
        // `defineData` remains the one from `InitSupport`.
        chat->UpdateUser({{"userId", data.UDID}, {"userName", ""}, {"customData", SupportRecord(data).dump()}});
    }
}

void PlatformManager::ShowConversation() {
    CustomerChat* chat = Services().customerChat.get();
    // The flag only tells that a start succeeded at some time. `InstallServices` can replace the
    // chat afterwards, so the pointer is tested as well.
    if (isInitSupport && chat) {
        chat->ShowConversation("E002", "Hi, how can we help you?");
    }
}

// The device -----------------------------------------------------------------------------------------------------

bool PlatformManager::IsInternetReachability() {
    NativeBridge* native = Services().native.get();
    // A missing bridge counts as no connection. With `LocalNetwork`, the log line ends in
    // "ReachableViaLocalAreaNetwork" and the answer is true.
    const NetworkReachability state = native ? native->Reachability() : NetworkReachability::NotReachable;
    const char* name = state == NetworkReachability::CarrierData    ? "ReachableViaCarrierDataNetwork"
                       : state == NetworkReachability::LocalNetwork ? "ReachableViaLocalAreaNetwork"
                                                                    : "NotReachable";
    PlatformLogicBridge::LogD(std::string("application internet reachability:") + name);
    return state != NetworkReachability::NotReachable;
}

bool PlatformManager::CheckNotificationState() {
    // The answer depends on the variant chosen in `PlatformUtil`: Editor says false, while Native
    // asks the bridge and also gets false when there is none.
    return PlatformUtil::CheckNotificationState();
}

void PlatformManager::TryToNotificationSettings() {
    PlatformUtil::TryToNotificationSettings();
}

bool PlatformManager::ContactUs(const std::string& address, const std::string& subject, const std::string& body) {
    UrlOpener* opener = Services().opener.get();
    // False means either that there is no opener or that the opener reported failure; the link is
    // not even built in the first case.
    return opener && opener->Open(MailtoUrl(address, subject, body));
}

} // namespace Velmora
