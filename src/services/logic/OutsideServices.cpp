/*
 * Keeps one set of outside services per run, handed out by reference and replaced whole by a move.
 */
#include "services/logic/OutsideServices.h"

#include "engine/core/PerRun.h"
#include "services/logic/AdNetwork.h"
#include "services/logic/AppAnalytics.h"
#include "services/logic/Attribution.h"
#include "services/logic/CrashReporter.h"
#include "services/logic/CustomerChat.h"
#include "services/logic/EventAnalytics.h"
#include "services/logic/LocalNotifications.h"
#include "services/logic/NativeBridge.h"
#include "services/logic/SocialEvents.h"
#include "services/logic/Store.h"
#include "services/logic/UrlOpener.h"

namespace Velmora {

// Defaulted here because the `unique_ptr` members need complete service types, which the header
// only forward-declares.
OutsideServices::OutsideServices() = default;
OutsideServices::OutsideServices(OutsideServices&&) noexcept = default;
OutsideServices& OutsideServices::operator=(OutsideServices&&) noexcept = default;
OutsideServices::~OutsideServices() = default;

OutsideServices& Services() {
    return PerRun<OutsideServices>();
}

void InstallServices(OutsideServices services) {
    // Replaces every member: a service left empty in the argument destroys the one installed
    // before.
    Services() = std::move(services);
}

} // namespace Velmora
