#pragma once

#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "engine/core/Json.h"
#include "services/platform/DesktopServices.h"
#include "services/platform/ServiceCards.h"
#include "services/platform/ServiceJournal.h"
#include "services/platform/ServiceSteering.h"

namespace Velmora {

/// What the stand-ins share: the journal, the steering, the cards and the place of their records.
struct DesktopContext {
    explicit DesktopContext(DesktopServicesOptions options);

    std::filesystem::path File(const std::string& name) const { return directory / name; }
    /// A record of the stand-ins, an object; empty when missing or not an object (which is logged and kept aside).
    /// A file that cannot be read gives an empty record too, and is not written over in this run.
    Json ReadRecord(const std::string& name) const;
    void WriteRecord(const std::string& name, const Json& record) const;
    /// A random id made once for this install and kept in the stand-ins' id record under that name.
    std::string StoredId(const std::string& name);
    int DrawableHeight() const;

    DesktopServicesOptions options;
    std::filesystem::path directory;
    ServiceJournal journal;
    ServiceSteering steering;
    std::shared_ptr<ServiceCards> cards;
    /// The records whose files could not be read.
    mutable std::set<std::string, std::less<>> heldRecords;
};

std::string NewUuid();

// Each stand-in, made over the shared context.
std::unique_ptr<AdNetwork> MakeDesktopAdNetwork(std::shared_ptr<DesktopContext> context);
std::unique_ptr<BidPartner> MakeDesktopBidPartner(std::shared_ptr<DesktopContext> context);
std::unique_ptr<Store> MakeDesktopStore(std::shared_ptr<DesktopContext> context);
std::unique_ptr<EventAnalytics> MakeDesktopEventAnalytics(std::shared_ptr<DesktopContext> context);
std::unique_ptr<Attribution> MakeDesktopAttribution(std::shared_ptr<DesktopContext> context);
std::unique_ptr<AppAnalytics> MakeDesktopAppAnalytics(std::shared_ptr<DesktopContext> context);
std::unique_ptr<CrashReporter> MakeDesktopCrashReporter(std::shared_ptr<DesktopContext> context);
std::unique_ptr<SocialEvents> MakeDesktopSocialEvents(std::shared_ptr<DesktopContext> context);
std::unique_ptr<LocalNotifications> MakeDesktopNotifications(std::shared_ptr<DesktopContext> context);
std::unique_ptr<CustomerChat> MakeDesktopCustomerService(std::shared_ptr<DesktopContext> context);
std::unique_ptr<NativeBridge> MakeDesktopNativeBridge(std::shared_ptr<DesktopContext> context);
std::unique_ptr<UrlOpener> MakeDesktopOpener(std::shared_ptr<DesktopContext> context);

} // namespace Velmora
