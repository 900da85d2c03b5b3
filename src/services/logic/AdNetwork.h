#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Callback.h"

namespace Velmora {

enum class AdFormat { Rewarded, Interstitial, Banner };

/// The network's record of one ad, handed out with its events. The game reads the network name, the revenue (US
/// dollars) and its precision.
struct AdInfo {
    std::string unitId;
    AdFormat format = AdFormat::Rewarded;
    std::string networkName;
    std::string placement;
    std::string creativeId;
    double revenue = 0;
    std::string revenuePrecision;
};

enum class AdEventKind { Loaded, LoadFailed, Displayed, DisplayFailed, Hidden, Clicked, RevenuePaid, ReceivedReward };

struct AdEvent {
    AdEventKind kind = AdEventKind::Loaded;
    AdFormat format = AdFormat::Rewarded;
    AdInfo info;
    /// The network's code for a failed load or display; 0 otherwise.
    int errorCode = 0;
};

/// What the network tells once it has started.
struct AdNetworkConfiguration {
    /// The user lives where ads need consent first.
    bool consentRegion = false;
};

struct BannerRect {
    float x = 0, y = 0, width = 0, height = 0;
};

/// The ad mediation service: rewarded videos, interstitials and a bottom banner, one unit id each. Events arrive on
/// the main thread on a later frame, never inside the call that caused them. A hidden or failed ad may be loaded
/// again at once; IsReady holds only for a loaded ad that has not been shown.
class AdNetwork {
public:
    virtual ~AdNetwork() = default;

    /// The key is handed to the network and kept by nobody else; it never reaches a log.
    virtual void SetAppKey(const std::string& key) = 0;
    virtual void SetVerboseLogging(bool verbose) = 0;
    virtual void SetTestDevices(const std::vector<std::string>& advertisingIds) = 0;
    virtual void Initialize(Action<AdNetworkConfiguration> initialized) = 0;

    virtual void Load(AdFormat format, const std::string& unitId) = 0;
    virtual bool IsReady(const std::string& unitId) const = 0;
    virtual void Show(const std::string& unitId) = 0;
    virtual void SetExtraParameter(const std::string& unitId, const std::string& key, const std::string& value) = 0;

    /// Creates the banner at the bottom centre; it loads, and is on the screen once loaded until it is hidden.
    virtual void CreateBanner(const std::string& unitId) = 0;
    virtual void ShowBanner(const std::string& unitId) = 0;
    virtual void HideBanner(const std::string& unitId) = 0;
    /// In pixels; empty before the banner has loaded.
    virtual BannerRect BannerLayout(const std::string& unitId) const = 0;

    virtual std::optional<AdInfo> Information(const std::string& unitId) const = 0;
    /// The consent form for a user already known; the completion brings an error text, empty when there was none.
    virtual void ShowConsentFlow(Action<std::string> done) = 0;

    /// Each unit with the name of its state, for the debug panel's ad inspector.
    virtual std::vector<std::pair<std::string, std::string>> UnitStates() const { return {}; }

    Signal<const AdEvent&> events;
};

enum class BidSize { Video, Banner };

/// The header-bidding partner of the ad network. Exactly one of success and failure follows each load of a request;
/// its answer goes unchanged to the ad unit as an extra parameter under ResponseKey or ErrorKey.
class BidPartner {
public:
    virtual ~BidPartner() = default;

    virtual void Initialize(const std::string& appId) = 0;
    virtual void SetAdNetwork(const std::string& networkName) = 0;
    virtual void SetTestMode(bool testMode) = 0;

    /// A request of 320 x 480 (video) or 320 x 50 (banner) for a slot; nothing is asked until it is loaded.
    virtual int Request(BidSize size, const std::string& slotId, Action<std::string> success,
                        Action<std::string> failure) = 0;
    virtual void Load(int request) = 0;
    virtual void Discard(int request) = 0;

    virtual std::string ResponseKey() const = 0;
    virtual std::string ErrorKey() const = 0;
};

} // namespace Velmora
