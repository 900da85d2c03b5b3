#pragma once

#include <functional>
#include <memory>

namespace Velmora {

class AdNetwork;
class BidPartner;
class Store;
class EventAnalytics;
class Attribution;
class AppAnalytics;
class SocialEvents;
class LocalNotifications;
class CustomerChat;
class NativeBridge;
class UrlOpener;
class CrashReporter;

/// Every outside service the game talks to, one interface each. The program fills it in as it starts; game code
/// reaches the services only through these interfaces and never learns what stands behind them.
struct OutsideServices {
    OutsideServices();
    OutsideServices(OutsideServices&&) noexcept;
    OutsideServices& operator=(OutsideServices&&) noexcept;
    ~OutsideServices();

    std::unique_ptr<AdNetwork> ads;
    std::unique_ptr<BidPartner> bidPartner;
    std::unique_ptr<Store> store;
    std::unique_ptr<EventAnalytics> eventAnalytics;
    std::unique_ptr<Attribution> attribution;
    std::unique_ptr<AppAnalytics> appAnalytics;
    std::unique_ptr<SocialEvents> social;
    std::unique_ptr<LocalNotifications> notifications;
    std::unique_ptr<CustomerChat> customerChat;
    std::unique_ptr<NativeBridge> native;
    std::unique_ptr<UrlOpener> opener;
    std::unique_ptr<CrashReporter> crashReporter;
    /// True while a service's own screen (an ad, a store sheet, a form) covers the game. Taps and the back key are
    /// then the service's, so the game's back-key handling stands aside.
    std::function<bool()> coversGame;
};

/// The services of this run. Empty members until the program installs them.
OutsideServices& Services();
void InstallServices(OutsideServices services);

} // namespace Velmora
