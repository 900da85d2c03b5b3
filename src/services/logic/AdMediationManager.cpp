/*
 * Carries ad requests from the game to the ad network and carries the network's events back to the
 * stored callbacks. Init stores the ids and starts the network; its answer subscribes to events
 * and starts the first load of each format. After that, OnEvent drives the work: it tells the load
 * and play records, and reloads a full-screen ad once it closes or fails to display. The banner
 * follows its own path, in which show and hide calls only record a wish that Update later applies.
 */
#include "services/logic/AdMediationManager.h"

#include <fmt/format.h>

#include "engine/io/Preferences.h"
#include "framework/BuildSettings.h"
#include "services/logic/AdsCtrl.h"
#include "services/logic/OutsideServices.h"

namespace Velmora {
namespace {

constexpr const char* kPartnerNetworkName = "mediation";

const char* FormatName(AdFormat format) {
    switch (format) {
    case AdFormat::Interstitial: return "interstitial";
    case AdFormat::Banner: return "banner";
    case AdFormat::Rewarded: break;
    }
    return "rewarded";
}

// Banner events never get here, because OnEvent hands them over before it broadcasts.
const char* ReadyEvent(AdFormat format) {
    return format == AdFormat::Interstitial ? "ads_iv_ready_changed" : "ads_rv_ready_changed";
}

} // namespace

// Either service may still be null after the fallback: without a network nothing loads, and
// without a partner loads go to the network with no bid.
AdMediationManager::AdMediationManager(AdNetwork* network, BidPartner* partner)
    : network(network != nullptr ? network : Services().ads.get()),
      partner(partner != nullptr ? partner : Services().bidPartner.get()) {}

// The network's listeners and answers belong to this object, so they fall silent when it goes.
AdMediationManager::~AdMediationManager() = default;

// The subscription to network events stays in place, so ads go on loading afterwards; Tell simply
// finds no record to call. With the hooks gone, PushBannerState no longer finds the banner wanted.
void AdMediationManager::ForgetRequests() {
    InitUserCallback.reset();
    interstitial.load.reset();
    interstitial.play.reset();
    rewarded.load.reset();
    rewarded.play.reset();
    LoadBannerAdCallback.reset();
    revenuePaid = nullptr;
    isTestDevice = nullptr;
    bannerAllowed = nullptr;
    hooks = nullptr;
}

// The info pointer may be null, as it is for init and failed banner loads, and it is meant for use
// during the callback only, since it points into the event or a local copy.
void AdMediationManager::Tell(const std::optional<AdsUserDefineData>& record, ADSStatus status, const AdInfo* info) {
    if (record && record->userCallback) {
        record->userCallback(record->userData, status, info);
    }
}

void AdMediationManager::Init(AdsUserDefineData& data) {
    InitUserCallback = data;
    appKey = data.SDK_KEY;
    interstitial.unitId = data.SDK_INTERSTITIAL_ID;
    rewarded.unitId = data.SDK_REWARD_ID;
    bannerUnitId = data.SDK_BANNER_ID;
    partnerAppId = data.BIDPARTNER_SDK_ID;
    interstitial.partnerSlot = data.BIDPARTNER_INTERSTITIAL_ID;
    rewarded.partnerSlot = data.BIDPARTNER_REWARD_ID;
    partnerBannerSlot = data.BIDPARTNER_BANNER_ID;
    // The ids are stored before this return, but no InitSuccess follows, since only the network's
    // answer sends it.
    if (network == nullptr) {
        PlatformLogicBridge::LogAds("no ad network: ads stay unavailable");
        return;
    }
    const bool debug = BuildSettings::IsDebug();
    network->SetAppKey(appKey);
    network->SetVerboseLogging(debug);
    PlatformLogicBridge::LogAds("ad network key set");
    // The hook has to be set before Init runs, as it is asked only here, and only in debug builds.
    if (debug && isTestDevice && isTestDevice()) {
        network->SetTestDevices({Preferences::DeviceId()});
        PlatformLogicBridge::LogAds("this device receives test ads");
    }
    network->Initialize({this, [this](AdNetworkConfiguration configuration) { OnInitialized(configuration); }});
    PlatformLogicBridge::LogAds("ad network initialising");
    // The network answers on a later frame, so the partner is already set up when OnInitialized
    // starts the first loads that need its bids.
    if (partner != nullptr && !partnerAppId.empty()) {
        partner->Initialize(partnerAppId);
        partner->SetAdNetwork(kPartnerNetworkName);
        partner->SetTestMode(debug);
        PlatformLogicBridge::LogAds("bid partner initialised");
    }
}

void AdMediationManager::OnInitialized(const AdNetworkConfiguration& configuration) {
    PlatformLogicBridge::LogAds("ad network initialised");
    consentRegion = configuration.consentRegion;
    // The form is offered automatically once per install. The mark is written when the form is
    // requested, without waiting for its completion.
    if (consentRegion && Preferences::GetInt(kConsentPreference, 0) == 0) {
        ShowConsentFlow();
        Preferences::SetInt(kConsentPreference, 1);
        Preferences::Save();
    }
    // A second Init brings a second answer from the network; without this flag each event would
    // then be handled twice. Subscribing comes before the loads so that their results are heard.
    if (!subscribed) {
        subscribed = true;
        network->events.Add(this, [this](const AdEvent& event) { OnEvent(event); });
    }
    Load(interstitial);
    Load(rewarded);
    LoadBanner();
    // Told after the loads are started, so success here means the network is running, not that an
    // ad is ready.
    if (InitUserCallback) {
        Tell(InitUserCallback, ADSStatus::eADS_InitSuccess, nullptr);
    }
}

void AdMediationManager::ShowConsentFlow() {
    if (network == nullptr) {
        return;
    }
    network->ShowConsentFlow({this, [](std::string error) {
                                  if (!error.empty()) {
                                      PlatformLogicBridge::LogAds(fmt::format("LoadAndShowCmpFlow error == {}", error));
                                  }
                              }});
}

// Interstitials and rewarded videos ----------------------------------------------------------------------------

void AdMediationManager::Load(Kind& kind) {
    if (network == nullptr) {
        return;
    }
    // Only the first load of each kind waits for a bid. partnerAsked is never cleared, so reloads
    // after a closed ad go straight to the network.
    if (partner == nullptr || kind.partnerSlot.empty() || kind.partnerAsked) {
        network->Load(kind.format, kind.unitId);
        return;
    }
    kind.partnerAsked = true;
    const AdFormat format = kind.format;
    // Both outcomes end in a network load; they differ only in the key the text is stored under,
    // so a failed bid does not stop the ad. The parameter must be set before Load for that load to
    // carry it.
    auto answer = [this, format](bool success) {
        return Action<std::string>(this, [this, format, success](std::string text) {
            Kind& target = KindOf(format);
            network->SetExtraParameter(target.unitId, success ? partner->ResponseKey() : partner->ErrorKey(), text);
            network->Load(format, target.unitId);
        });
    };
    const int request = partner->Request(BidSize::Video, kind.partnerSlot, answer(true), answer(false));
    partner->Load(request);
    PlatformLogicBridge::LogAds(fmt::format("bid asked for the first {}", FormatName(format)));
}

// If no ad is ready this only starts a load. The caller hears the load result through its play
// record and must ask again to show the ad, since nothing plays it on arrival.
void AdMediationManager::Play(Kind& kind, AdsUserDefineData& data) {
    kind.play = data;
    if (network != nullptr && network->IsReady(kind.unitId)) {
        network->Show(kind.unitId);
    } else {
        Load(kind);
    }
}

bool AdMediationManager::IsInterstitialAdReady() {
    const bool ready = network != nullptr && network->IsReady(interstitial.unitId);
    PlatformLogicBridge::LogAds(fmt::format("interstitial ready: {}", ready));
    return ready;
}

bool AdMediationManager::IsRewardAdReady() {
    const bool ready = network != nullptr && network->IsReady(rewarded.unitId);
    PlatformLogicBridge::LogAds(fmt::format("rewarded ready: {}", ready));
    return ready;
}

void AdMediationManager::LoadInterstitialAds(AdsUserDefineData& data) {
    // The record stays after the first answer, so it also hears the results of later automatic
    // reloads, until another call replaces it.
    interstitial.load = data;
    Load(interstitial);
}

void AdMediationManager::PlayInterstitialAds(AdsUserDefineData& data) {
    Play(interstitial, data);
}

void AdMediationManager::LoadRewardAds(AdsUserDefineData& data) {
    rewarded.load = data;
    Load(rewarded);
}

void AdMediationManager::PlayRewardAds(AdsUserDefineData& data) {
    Play(rewarded, data);
}

void AdMediationManager::OnEvent(const AdEvent& event) {
    PlatformLogicBridge::LogAds(
        fmt::format("{} event {} code {}", FormatName(event.format), static_cast<int>(event.kind), event.errorCode));
    // KindOf maps everything except an interstitial to the rewarded kind, so banner events have to
    // leave before it is called.
    if (event.format == AdFormat::Banner) {
        OnBannerEvent(event);
        return;
    }
    Kind& kind = KindOf(event.format);
    const AdInfo* info = &event.info;
    switch (event.kind) {
    case AdEventKind::Loaded:
        Tell(kind.load, ADSStatus::eADS_LoadSuccess, info);
        // A caller whose play request found no ad learns here that one has arrived. A callback
        // stored in both records is called twice.
        Tell(kind.play, ADSStatus::eADS_LoadSuccess, info);
        BroadcastAdsEvent(ReadyEvent(event.format));
        break;
    case AdEventKind::LoadFailed: {
        // The info comes from the network's current record of the unit, which may not exist; the
        // callbacks then get null. No reload is started after a failed load.
        const std::optional<AdInfo> current = network->Information(kind.unitId);
        Tell(kind.load, ADSStatus::eADS_LoadFailure, current ? &*current : nullptr);
        Tell(kind.play, ADSStatus::eADS_LoadFailure, current ? &*current : nullptr);
        break;
    }
    case AdEventKind::Displayed: Tell(kind.play, ADSStatus::eADS_PlaySuccess, info); break;
    case AdEventKind::DisplayFailed:
        Tell(kind.play, ADSStatus::eADS_PlayFailure, info);
        Load(kind);
        break;
    case AdEventKind::Hidden:
        Tell(kind.play, ADSStatus::eADS_CloseAd, info);
        // The close is reported before the next ad is requested, so a fresh one is on its way for
        // the next play.
        Load(kind);
        break;
    case AdEventKind::Clicked: Tell(kind.play, ADSStatus::eADS_TapAd, info); break;
    case AdEventKind::ReceivedReward:
        if (event.format == AdFormat::Rewarded) {
            Tell(kind.play, ADSStatus::eADS_GetRewardSuccess, info);
        }
        break;
    case AdEventKind::RevenuePaid:
        if (revenuePaid) {
            revenuePaid(event.format, event.info.networkName, event.info);
        }
        break;
    }
}

// The banner ---------------------------------------------------------------------------------------------------

void AdMediationManager::LoadBannerAds(AdsUserDefineData& data) {
    LoadBannerAdCallback = data;
    LoadBanner();
}

void AdMediationManager::LoadBanner() {
    // The flag is held from the request until the Loaded or LoadFailed event, so calls in between,
    // including a bid still pending, start no second banner.
    if (network == nullptr || IsLoadingBanner) {
        return;
    }
    IsLoadingBanner = true;
    if (partner == nullptr || partnerBannerSlot.empty()) {
        network->CreateBanner(bannerUnitId);
        return;
    }
    // Unlike the full-screen kinds, the banner asks for a bid on every load, so the previous
    // request is discarded first.
    if (partnerBannerRequest) {
        partner->Discard(*partnerBannerRequest);
    }
    auto answer = [this](bool success) {
        return Action<std::string>(this, [this, success](std::string text) {
            network->SetExtraParameter(bannerUnitId, success ? partner->ResponseKey() : partner->ErrorKey(), text);
            network->CreateBanner(bannerUnitId);
        });
    };
    partnerBannerRequest = partner->Request(BidSize::Banner, partnerBannerSlot, answer(true), answer(false));
    partner->Load(*partnerBannerRequest);
}

void AdMediationManager::OnBannerEvent(const AdEvent& event) {
    switch (event.kind) {
    case AdEventKind::Loaded: {
        // The layout is empty until the banner has loaded, so the size can only be read from here
        // on.
        const BannerRect rect = network->BannerLayout(bannerUnitId);
        bannerWidthPixel = rect.width;
        bannerHeightPixel = rect.height;
        IsLoadingBanner = false;
        // The network puts a loaded banner on the screen; it stays only where it is wanted.
        bannerOnScreen = true;
        PushBannerState();
        // isBannerReady is never reset, so the window controller is told on the first load only.
        if (!isBannerReady) {
            isBannerReady = true;
            if (hooks != nullptr) {
                hooks->RefreshBannerStatus();
            }
        }
        Tell(LoadBannerAdCallback, ADSStatus::eADS_LoadSuccess, &event.info);
        break;
    }
    case AdEventKind::LoadFailed:
        IsLoadingBanner = false;
        Tell(LoadBannerAdCallback, ADSStatus::eADS_LoadFailure, nullptr);
        break;
    case AdEventKind::Clicked: Tell(LoadBannerAdCallback, ADSStatus::eADS_TapAd, &event.info); break;
    case AdEventKind::RevenuePaid:
        if (revenuePaid) {
            revenuePaid(AdFormat::Banner, event.info.networkName, event.info);
        }
        break;
    default: break;
    }
}

void AdMediationManager::ShowBannerAds() {
    // Asked again when the top window changes, so the wish of the new window is looked at on the next frame.
    bannerShowing = true;
    needRefreshBannerStatus = true;
}

void AdMediationManager::HideBannerAds() {
    // Both flags count: a banner no longer wished for may still be on the screen until the next
    // Update.
    if (!bannerShowing && !bannerOnScreen) {
        PlatformLogicBridge::LogAds("banner already hidden");
        return;
    }
    bannerShowing = false;
    needRefreshBannerStatus = true;
}

// Without a bannerAllowed rule the banner is allowed, but without hooks it is never wanted. The
// network is called only when the wanted state differs from bannerOnScreen, so repeated pushes
// cost nothing.
void AdMediationManager::PushBannerState() {
    const bool wanted =
        bannerShowing && (!bannerAllowed || bannerAllowed()) && hooks != nullptr && hooks->CheckNeedShowBanner();
    if (wanted && !bannerOnScreen) {
        network->ShowBanner(bannerUnitId);
        PlatformLogicBridge::LogAds("banner shown");
    } else if (!wanted && bannerOnScreen) {
        network->HideBanner(bannerUnitId);
        PlatformLogicBridge::LogAds("banner hidden");
    }
    bannerOnScreen = wanted;
}

void AdMediationManager::Update() {
    // The rule is polled only while the banner is on the screen. Once it lapses, the push hides
    // the banner and clears bannerOnScreen, so this does not fire again on the next frame.
    const bool lapsed = bannerOnScreen && bannerAllowed && !bannerAllowed();
    // A wish made before the first load keeps needRefreshBannerStatus set until the banner is
    // ready.
    if (isBannerReady && (needRefreshBannerStatus || lapsed) && network != nullptr) {
        needRefreshBannerStatus = false;
        PushBannerState();
    }
}

} // namespace Velmora
