/*
 * Builds the shared context and makes the whole set of desktop services over it. Records are JSON
 * files in one directory, and reading and writing them work as a pair: a name whose file could not
 * be read is held, and later writes to it are dropped. The services share the context by shared
 * pointer, so it lives as long as the last of them.
 */
#include "services/platform/DesktopServices.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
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
#include "services/platform/DesktopContext.h"

namespace Velmora {

namespace {

std::filesystem::path DirectoryOf(const DesktopServicesOptions& options) {
    return options.dataDirectory.empty() ? Files::DataDirectory() : options.dataDirectory;
}

} // namespace

// Members are built in the order the struct declares them, so options must stay first and
// directory ahead of the journal and the steering. The initialisers say this->options because the
// plain name means the parameter, which has been moved from.
DesktopContext::DesktopContext(DesktopServicesOptions options)
    : options(std::move(options)), directory(DirectoryOf(this->options)), journal(directory / "services.jsonl"),
      steering(directory / "services.json"), cards(this->options.cards ? this->options.cards : MakeHeadlessCards()) {}

Json DesktopContext::ReadRecord(const std::string& name) const {
    const auto path = File(name);
    std::optional<std::string> text;
    try {
        text = Files::Read(path);
    } catch (const std::exception& error) {
        Log::Error(fmt::format("{}; the record is not saved in this run", error.what()));
        heldRecords.insert(name);
        return Json::object();
    }
    // No text means that there is no file yet, which is normal on a first run and neither logged
    // nor held.
    if (!text) {
        return Json::object();
    }
    // With exceptions turned off, text that does not parse gives a discarded value. That is no
    // object either, so it takes the same path as valid JSON of another kind, such as an array.
    Json record = Json::parse(*text, nullptr, false);
    if (!record.is_object()) {
        Files::KeepAside(path);
        return Json::object();
    }
    return record;
}

void DesktopContext::WriteRecord(const std::string& name, const Json& record) const {
    if (heldRecords.contains(name)) {
        return;
    }
    Files::TryReplace(File(name), record.dump(2));
}

// Makes and saves an id on the first call for a name, and again if the stored value is not a text;
// otherwise the record is only read.
std::string DesktopContext::StoredId(const std::string& name) {
    Json ids = ReadRecord("services_ids.json");
    if (!ids.contains(name) || !ids[name].is_string()) {
        ids[name] = NewUuid();
        WriteRecord("services_ids.json", ids);
    }
    return ids[name].get<std::string>();
}

int DesktopContext::DrawableHeight() const {
    // A missing callback counts as 0, and 0 or less falls back to 1334, so the result is always
    // positive.
    const int height = options.drawableHeight ? options.drawableHeight() : 0;
    return height > 0 ? height : 1334;
}

std::string NewUuid() {
    auto& stream = Random::Stream();
    // Sets the marks of a version 4 UUID over the random bits: digit 13 becomes 4, and the top two
    // bits of the second half become binary 10, which makes digit 17 one of 8, 9, a or b.
    const std::uint64_t high = (stream.NextBits() & ~0xf000ull) | 0x4000ull;
    const std::uint64_t low = (stream.NextBits() & ~(3ull << 62)) | (2ull << 62);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    for (int nibble = 0; nibble < 32; ++nibble) {
        const std::uint64_t half = nibble < 16 ? high : low;
        // Takes the digits from the highest bits down: nibble 0 shifts by 60 and nibble 15 by 0,
        // then nibble 16 starts at 60 again on the second half. The dashes give groups of 8, 4, 4,
        // 4 and 12 digits.
        text += kHex[(half >> (60 - 4 * (nibble % 16))) & 15];
        if (nibble == 7 || nibble == 11 || nibble == 15 || nibble == 19) {
            text += '-';
        }
    }
    return text;
}

OutsideServices MakeDesktopServices(DesktopServicesOptions options) {
    auto context = std::make_shared<DesktopContext>(std::move(options));
    OutsideServices services;
    services.ads = MakeDesktopAdNetwork(context);
    services.bidPartner = MakeDesktopBidPartner(context);
    services.store = MakeDesktopStore(context);
    services.eventAnalytics = MakeDesktopEventAnalytics(context);
    services.attribution = MakeDesktopAttribution(context);
    services.appAnalytics = MakeDesktopAppAnalytics(context);
    services.crashReporter = MakeDesktopCrashReporter(context);
    services.social = MakeDesktopSocialEvents(context);
    services.notifications = MakeDesktopNotifications(context);
    services.customerChat = MakeDesktopCustomerService(context);
    services.native = MakeDesktopNativeBridge(context);
    services.opener = MakeDesktopOpener(context);
    // Holds its own share of the cards, so the question can still be asked after the services are
    // gone.
    services.coversGame = [cards = context->cards] { return cards->IsShowing(); };
    return services;
}

} // namespace Velmora
