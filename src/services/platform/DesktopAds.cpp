/*
 * Simulates an ad network and a bid partner on the desktop, with delays, test cards and steered
 * results instead of real services. Ad units are records in a map keyed by unit id; a load runs on
 * a timer, and a full-screen show runs as a routine that pauses the game around a card. Results
 * reach the game as events through Emit, which journals each one first. The bid partner keeps its
 * requests in a map of its own until they are answered or discarded. Both share one
 * DesktopContext, which supplies the steering settings, the journal and the cards.
 */
#include <map>

#include <nlohmann/json.hpp>

#include "engine/core/Object.h"
#include "engine/scene/Engine.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Time.h"
#include "services/logic/AdNetwork.h"
#include "services/platform/DesktopContext.h"

namespace Velmora {

namespace {

constexpr float kLoadSeconds = 0.5f;
constexpr float kBidSeconds = 0.2f;
constexpr float kVideoSeconds = 5;
constexpr int kNoFill = 204;
constexpr int kNotReady = -24;
constexpr int kDisplayFailed = -23;
// Measured against kLayoutHeight, not in pixels; BannerLayout scales it to the drawable.
constexpr float kBannerHeight = 100;
constexpr float kLayoutHeight = 1334;

// These names are also the per-format keys that Fills and Revenue look up in the settings, so
// changing one changes which settings match.
const char* FormatName(AdFormat format) {
    switch (format) {
    case AdFormat::Rewarded: return "rewarded";
    case AdFormat::Interstitial: return "interstitial";
    case AdFormat::Banner: return "banner";
    }
    return "";
}

const char* EventName(AdEventKind kind) {
    switch (kind) {
    case AdEventKind::Loaded: return "loaded";
    case AdEventKind::LoadFailed: return "load_failed";
    case AdEventKind::Displayed: return "displayed";
    case AdEventKind::DisplayFailed: return "display_failed";
    case AdEventKind::Hidden: return "hidden";
    case AdEventKind::Clicked: return "clicked";
    case AdEventKind::RevenuePaid: return "revenue_paid";
    case AdEventKind::ReceivedReward: return "received_reward";
    }
    return "";
}

// A full-screen unit goes Idle, Loading, Ready, Showing and back to Idle. A failed load or a
// failed display also returns it to Idle. A banner only moves between Idle and Loading.
enum class UnitState { Idle, Loading, Ready, Showing };

const char* StateName(UnitState state) {
    switch (state) {
    case UnitState::Idle: return "idle";
    case UnitState::Loading: return "loading";
    case UnitState::Ready: return "ready";
    case UnitState::Showing: return "showing";
    }
    return "";
}

struct Unit {
    AdFormat format = AdFormat::Rewarded;
    UnitState state = UnitState::Idle;
    bool bannerVisible = false;
    // Set by the first successful load and not cleared afterwards, so a later load without fill
    // leaves the banner in place.
    bool bannerLoaded = false;
    // Counts started shows, including those that then fail to display; InfoOf puts it in the
    // creative id.
    int shows = 0;
};

/// The desktop ad network: every unit loads in half a second, fills as steered, and shows a full-screen test card
/// inside the pause pair that a phone sends when an ad covers the game.
class DesktopAdNetwork final : public AdNetwork, public Object {
public:
    explicit DesktopAdNetwork(std::shared_ptr<DesktopContext> context) : context(std::move(context)) {}

    void SetAppKey(const std::string& /*key*/) override { Journal("set_app_key", Json::object()); }
    void SetVerboseLogging(bool verbose) override { Journal("set_verbose_logging", {{"verbose", verbose}}); }
    void SetTestDevices(const std::vector<std::string>& ids) override { Journal("set_test_devices", {{"ids", ids}}); }

    void Initialize(Action<AdNetworkConfiguration> initialized) override {
        Journal("initialize", Json::object());
        // The answer is posted to the frame loop, so the caller gets control back before it
        // arrives. The region setting is read at that later moment.
        FrameLoop::Get().Post({this, [this, initialized] {
                                   const bool region = SteeredBool(Settings(), "gdprRegion", false);
                                   Journal("initialized", {{"gdprRegion", region}});
                                   initialized(AdNetworkConfiguration{region});
                               }});
    }

    void Load(AdFormat format, const std::string& unitId) override {
        Journal("load", {{"unit", unitId}, {"format", FormatName(format)}});
        Unit& unit = units[unitId];
        unit.format = format;
        // A unit that is loading, ready or showing ignores another load, so there is one timer per
        // load and a ready ad is not replaced. The request is journaled all the same.
        if (unit.state != UnitState::Idle) {
            return;
        }
        unit.state = UnitState::Loading;
        Routines::After(*this, kLoadSeconds, {this, [this, unitId] { FinishLoad(unitId); }});
    }

    bool IsReady(const std::string& unitId) const override {
        const auto found = units.find(unitId);
        return found != units.end() && found->second.state == UnitState::Ready;
    }

    void Show(const std::string& unitId) override {
        Journal("show", {{"unit", unitId}});
        const auto found = units.find(unitId);
        if (found == units.end() || found->second.state != UnitState::Ready) {
            // An id that was never loaded has no format to report, so the failure names Rewarded.
            const AdFormat format = found == units.end() ? AdFormat::Rewarded : found->second.format;
            // Posted, so that the failure does not reach the listener while it is still inside its
            // own Show call.
            FrameLoop::Get().Post(
                {this, [this, unitId, format] { Emit(AdEventKind::DisplayFailed, unitId, format, kNotReady); }});
            return;
        }
        // Leaving Ready before the routine starts makes a second Show of the same unit fail with
        // kNotReady.
        found->second.state = UnitState::Showing;
        Routines::Start(*this, Play(unitId));
    }

    void SetExtraParameter(const std::string& unitId, const std::string& key, const std::string& value) override {
        Journal("set_extra_parameter", {{"unit", unitId}, {"name", key}, {"text", value}});
    }

    void CreateBanner(const std::string& unitId) override {
        Journal("create_banner", {{"unit", unitId}});
        Unit& unit = units[unitId];
        unit.format = AdFormat::Banner;
        unit.bannerVisible = true;
        // A banner already loading keeps its timer; calling this on one that has finished loading
        // starts another load.
        if (unit.state == UnitState::Idle) {
            unit.state = UnitState::Loading;
            Routines::After(*this, kLoadSeconds, {this, [this, unitId] { FinishLoad(unitId); }});
        }
    }

    void ShowBanner(const std::string& unitId) override {
        Journal("show_banner", {{"unit", unitId}});
        units[unitId].bannerVisible = true;
        RefreshBanner();
    }

    void HideBanner(const std::string& unitId) override {
        Journal("hide_banner", {{"unit", unitId}});
        units[unitId].bannerVisible = false;
        RefreshBanner();
    }

    BannerRect BannerLayout(const std::string& unitId) const override {
        const auto found = units.find(unitId);
        // An empty rectangle until the banner has loaded. Hiding a loaded banner does not change
        // the answer.
        if (found == units.end() || !found->second.bannerLoaded) {
            return {};
        }
        // With a drawable 2668 high the banner is 2668 * 100 / 1334 = 200 high and 200 * 6.4 =
        // 1280 wide.
        const auto height = static_cast<float>(context->DrawableHeight()) * kBannerHeight / kLayoutHeight;
        return {0, 0, height * 6.4f, height};
    }

    std::optional<AdInfo> Information(const std::string& unitId) const override {
        const auto found = units.find(unitId);
        if (found == units.end()) {
            return std::nullopt;
        }
        return InfoOf(unitId, found->second);
    }

    void ShowConsentFlow(Action<std::string> done) override {
        Journal("show_consent_flow", Json::object());
        CardRequest card{CardKind::Consent, "Your privacy"};
        card.lines = {"May our ad partners use data from this device to choose the ads you see?",
                      "A test form: nothing leaves this computer."};
        card.buttons = {"accept", "decline"};
        card.preset = SteeredText(Settings(), "consent", "accept");
        context->cards->Show(card, {this, [this, done](const CardResult& result) {
                                        Journal("consent_done", {{"answer", result.outcome}});
                                        // Both answers end the flow in the same way; which button
                                        // was chosen is recorded only in the journal.
                                        done("");
                                    }});
    }

    // Listed in order of unit id. A loaded banner reads "idle", since it does not enter Ready.
    std::vector<std::pair<std::string, std::string>> UnitStates() const override {
        std::vector<std::pair<std::string, std::string>> states;
        for (const auto& [id, unit] : units) {
            states.emplace_back(id, StateName(unit.state));
        }
        return states;
    }

private:
    Json Settings() const { return context->steering.Section("ads"); }

    void Journal(const std::string& op, const Json& args) { context->journal.Write("ads", op, args); }

    // A boolean "fill" decides for every format, while an object decides per format. Whatever is
    // not steered fills, except banners: with {"banner": true} all three formats fill, and with no
    // setting only rewarded and interstitial do.
    bool Fills(AdFormat format) const {
        // Settings returns a copy, so it is held in a local for as long as the iterator into it is
        // used.
        const Json settings = Settings();
        const auto fill = settings.find("fill");
        if (fill != settings.end() && fill->is_boolean()) {
            return fill->get<bool>();
        }
        const Json perFormat = fill != settings.end() && fill->is_object() ? *fill : Json::object();
        return SteeredBool(perFormat, FormatName(format), format != AdFormat::Banner);
    }

    // A plain number applies to all formats; an object gives amounts per format, with the defaults
    // below for the rest.
    double Revenue(AdFormat format) const {
        static const std::map<AdFormat, double> kDefaults = {
            {AdFormat::Rewarded, 0.02}, {AdFormat::Interstitial, 0.008}, {AdFormat::Banner, 0.0005}};
        const Json settings = Settings();
        const auto revenue = settings.find("revenue");
        if (revenue != settings.end() && revenue->is_number()) {
            return revenue->get<double>();
        }
        const Json perFormat = revenue != settings.end() && revenue->is_object() ? *revenue : Json::object();
        // The default is looked up even when the amount is steered, and at throws for a missing
        // key, so a new AdFormat needs an entry in kDefaults.
        return SteeredNumber(perFormat, FormatName(format), kDefaults.at(format));
    }

    AdInfo InfoOf(const std::string& unitId, const Unit& unit) const {
        AdInfo info;
        info.unitId = unitId;
        info.format = unit.format;
        info.networkName = "desktop";
        // The third show of a rewarded unit gives "desktop-rewarded-3"; before the first show the
        // number is 0.
        info.creativeId = "desktop-" + std::string(FormatName(unit.format)) + "-" + std::to_string(unit.shows);
        info.revenue = Revenue(unit.format);
        info.revenuePrecision = "exact";
        return info;
    }

    // Journals the event, then hands it to the listener. Callers settle the unit's state first, so
    // a listener that calls Load or Show in response finds the unit ready for it. An error code of
    // 0 means no error and is left out of the journal.
    void Emit(AdEventKind kind, const std::string& unitId, AdFormat format, int errorCode = 0) {
        Unit& unit = units[unitId];
        unit.format = format;
        AdEvent event{kind, format, InfoOf(unitId, unit), errorCode};
        Json args = {{"unit", unitId}, {"format", FormatName(format)}};
        if (errorCode != 0) {
            args["errorCode"] = errorCode;
        }
        if (kind == AdEventKind::RevenuePaid) {
            args["revenue"] = event.info.revenue;
            args["network"] = event.info.networkName;
            args["precision"] = event.info.revenuePrecision;
        }
        Journal(EventName(kind), args);
        events(event);
    }

    void FinishLoad(const std::string& unitId) {
        Unit& unit = units[unitId];
        if (unit.state != UnitState::Loading) {
            return;
        }
        if (!Fills(unit.format)) {
            // Idle again before the event, so a listener can retry the load at once.
            unit.state = UnitState::Idle;
            Emit(AdEventKind::LoadFailed, unitId, unit.format, kNoFill);
            return;
        }
        if (unit.format == AdFormat::Banner) {
            // A banner skips Ready: IsReady stays false for it, and Load can refresh it later.
            unit.state = UnitState::Idle;
            unit.bannerLoaded = true;
            Emit(AdEventKind::Loaded, unitId, unit.format);
            // A banner has no show of its own to earn from, so its revenue is reported with each
            // load, even while it is hidden. The unit reference still holds after the first event
            // because map entries stay put and none are erased.
            Emit(AdEventKind::RevenuePaid, unitId, unit.format);
            RefreshBanner();
            return;
        }
        unit.state = UnitState::Ready;
        Emit(AdEventKind::Loaded, unitId, unit.format);
    }

    // All banners share one strip: it stays up while at least one of them is both loaded and
    // wanted, and height 0 removes it.
    void RefreshBanner() {
        bool visible = false;
        for (const auto& [id, unit] : units) {
            visible = visible || (unit.format == AdFormat::Banner && unit.bannerLoaded && unit.bannerVisible);
        }
        context->cards->SetBanner(visible ? kBannerHeight : 0);
    }

    // Takes the id by value because the routine goes on after Show has returned, when a reference
    // to the caller's string might no longer hold.
    Routine Play(std::string unitId) {
        const AdFormat format = units[unitId].format;
        ++units[unitId].shows;
        // Settings are read once at the start, so the whole show follows one set of values.
        const Json settings = Settings();
        const std::string outcome = SteeredText(settings, "outcome", "complete");
        co_await NextFrame();
        // This exit comes before focus, pause and time scale are touched, so there is nothing to
        // restore.
        if (outcome == "display_fail") {
            units[unitId].state = UnitState::Idle;
            Emit(AdEventKind::DisplayFailed, unitId, format, kDisplayFailed);
            co_return;
        }
        Emit(AdEventKind::Displayed, unitId, format);
        Emit(AdEventKind::RevenuePaid, unitId, format);
        Engine::Get().ReportFocus(false);
        Engine::Get().ReportPause(true);
        // Kept so that a game running at 0.5, say, returns to 0.5 and not to 1.
        const float scale = Time::Scale();
        Time::SetScale(0);

        const double steeredSeconds = SteeredNumber(settings, "seconds", -1);
        const bool video = format == AdFormat::Rewarded;
        // A negative value means not steered, so a steered 0 counts. Unsteered, a rewarded ad
        // lasts 5 seconds and any other format 0; an interstitial steered to 3 lasts 3.
        const auto seconds = static_cast<float>(steeredSeconds >= 0 ? steeredSeconds : video ? kVideoSeconds : 0);
        // Stands as the outcome when no card is shown.
        CardResult result{"complete"};
        if (video || seconds > 0) {
            CardRequest card{CardKind::Ad, "Test ad"};
            card.lines = {video ? "Watch to the end for your reward" : "An ad would be here"};
            card.buttons = {"skip", "complete"};
            card.seconds = seconds;
            card.preset = outcome;
            Latch closed;
            const auto open = closed.Opener();
            // The card writes its answer into this routine's local, which stays alive because the
            // routine waits on the latch. The answer must be stored before the latch opens, as the
            // code after the wait reads it.
            context->cards->Show(card, {this, [&result, open](const CardResult& answer) {
                                            result = answer;
                                            open();
                                        }});
            co_await closed;
        } else {
            // With no card, the pause still lasts until the next frame.
            co_await NextFrame();
        }

        // The game is running again before the closing events go out, so listeners do not act
        // under a zero time scale. Pause and focus are undone in the reverse of the order they
        // were reported.
        Time::SetScale(scale);
        Engine::Get().ReportPause(false);
        Engine::Get().ReportFocus(true);
        if (result.clicked) {
            Emit(AdEventKind::Clicked, unitId, format);
        }
        // Only a rewarded ad watched to "complete" pays; "skip" gives no reward. The reward goes
        // out before Hidden, so a listener that settles up on Hidden already knows of it.
        if (video && result.outcome == "complete") {
            Emit(AdEventKind::ReceivedReward, unitId, format);
        }
        // Idle before Hidden, so the listener can load the next ad from within that event.
        units[unitId].state = UnitState::Idle;
        Emit(AdEventKind::Hidden, unitId, format);
    }

    std::shared_ptr<DesktopContext> context;
    std::map<std::string, Unit> units;
};

/// The desktop bid partner: each loaded request is answered once, a moment later, with a bid or (when steered) an
/// error.
class DesktopBidPartner final : public BidPartner, public Object {
public:
    explicit DesktopBidPartner(std::shared_ptr<DesktopContext> context) : context(std::move(context)) {}

    void Initialize(const std::string& appId) override { Journal("initialize", {{"appId", appId}}); }
    void SetAdNetwork(const std::string& name) override { Journal("set_ad_network", {{"network", name}}); }
    void SetTestMode(bool testMode) override { Journal("set_test_mode", {{"testMode", testMode}}); }

    int Request(BidSize size, const std::string& slotId, Action<std::string> success,
                Action<std::string> failure) override {
        // Ids count up from 1 and are not reused. A request only waits here; its answer is not
        // scheduled until Load.
        const int id = ++lastRequest;
        requests[id] = {size, slotId, std::move(success), std::move(failure)};
        Journal("request",
                {{"request", id}, {"slot", slotId}, {"width", 320}, {"height", size == BidSize::Video ? 480 : 50}});
        return id;
    }

    void Load(int request) override {
        Journal("load", {{"request", request}});
        if (!requests.contains(request)) {
            return;
        }
        // Loading the same request twice starts two timers, but the first answer removes the entry
        // and the second finds nothing.
        Routines::After(*this, kBidSeconds, {this, [this, request] { Answer(request); }});
    }

    void Discard(int request) override {
        Journal("discard", {{"request", request}});
        // A timer already running then finds no entry, so neither callback is called.
        requests.erase(request);
    }

    std::string ResponseKey() const override { return "bid_response"; }
    std::string ErrorKey() const override { return "bid_error"; }

private:
    struct Pending {
        BidSize size = BidSize::Video;
        std::string slot;
        Action<std::string> success;
        Action<std::string> failure;
    };

    void Journal(const std::string& op, const Json& args) { context->journal.Write("bid_partner", op, args); }

    void Answer(int request) {
        const auto found = requests.find(request);
        if (found == requests.end()) {
            return;
        }
        // The entry is taken out before either callback runs, so a callback may make or discard
        // requests without disturbing the one being answered.
        const Pending pending = std::move(found->second);
        requests.erase(found);
        // Any outcome other than "failure" counts as a success; request 3 then gets the bid
        // "desktop-bid-3".
        if (SteeredText(context->steering.Section("bidPartner"), "outcome", "success") == "failure") {
            Journal("failure", {{"request", request}});
            pending.failure("desktop: no bid");
        } else {
            const std::string bid = "desktop-bid-" + std::to_string(request);
            Journal("success", {{"request", request}, {"bid", bid}});
            pending.success(bid);
        }
    }

    std::shared_ptr<DesktopContext> context;
    std::map<int, Pending> requests;
    int lastRequest = 0;
};

} // namespace

std::unique_ptr<AdNetwork> MakeDesktopAdNetwork(std::shared_ptr<DesktopContext> context) {
    return std::make_unique<DesktopAdNetwork>(std::move(context));
}

std::unique_ptr<BidPartner> MakeDesktopBidPartner(std::shared_ptr<DesktopContext> context) {
    return std::make_unique<DesktopBidPartner>(std::move(context));
}

} // namespace Velmora
