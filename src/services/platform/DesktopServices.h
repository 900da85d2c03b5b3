#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "services/logic/OutsideServices.h"

namespace Velmora {

class ServiceCards;

struct DesktopProduct {
    int priceCents = 99;
    std::string title;
};

struct DesktopServicesOptions {
    /// Where the journal, the steering file and the stand-ins' records live; empty for the run's data directory.
    std::filesystem::path dataDirectory;
    /// "Google" or "Apple": the store's platform name follows it.
    std::string channel = "Google";
    /// What the shop's table says of a store product: its price, from which the test catalogue's price text is
    /// made, and the name it goes by on the purchase sheet. Asked when the store answers, since the tables load
    /// after the services start; a product it does not know costs 0.99 and goes by its id.
    std::function<std::optional<DesktopProduct>(const std::string& productId)> product;
    /// The game was started from a notification.
    bool launchedFromNotification = false;
    /// Links go to the desktop's own opener as well as to the journal.
    bool useDesktopOpener = false;
    /// The drawable height in pixels; 1334 when not given.
    std::function<int()> drawableHeight;
    /// Where the cards show; headless ones when not given.
    std::shared_ptr<ServiceCards> cards;
};

/// The outside services of the desktop: stand-ins that journal every call and reply to `<data dir>/services.jsonl`,
/// take their steering from `<data dir>/services.json`, and answer on the main thread on a later frame.
OutsideServices MakeDesktopServices(DesktopServicesOptions options = {});

} // namespace Velmora
