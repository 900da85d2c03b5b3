/*
 * Turns the game's analytics, attribution, crash and social calls into lines of the shared
 * journal. The classes hold one DesktopContext by shared pointer and take from it the journal, the
 * steering settings and the stored ids. Answers that a caller waits for, such as readiness or an
 * advertising id, come later through Routines::After or the frame loop and not inside the call.
 * Event analytics also folds user properties into a record on disk, so these outlast the run,
 * while super properties and callback parameters live in memory only.
 */
#include <nlohmann/json.hpp>

#include "engine/core/Object.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Routine.h"
#include "services/logic/AppAnalytics.h"
#include "services/logic/Attribution.h"
#include "services/logic/CrashReporter.h"
#include "services/logic/EventAnalytics.h"
#include "services/logic/SocialEvents.h"
#include "services/platform/DesktopContext.h"

namespace Velmora {

namespace {

// Delay before attribution has its device id or answers with its record, and before app analytics
// reports readiness. Callers have to cope with the answer not being there yet.
constexpr float kSettleSeconds = 1;
constexpr const char* kUserRecord = "analytics_user.json";

// Copies members over by name, one level deep: a value that is itself an object replaces the old
// one whole. A target of {"a":1,"b":2} merged with {"b":3} becomes {"a":1,"b":3}. Anything but an
// object, such as null from a callback, changes nothing. The target has to be an object or null,
// because access by name throws on other JSON types.
void MergeInto(Json& target, const Json& members) {
    if (!members.is_object()) {
        return;
    }
    for (const auto& [name, value] : members.items()) {
        target[name] = value;
    }
}

/// The desktop event analytics: each event becomes one journal line with every property it would carry, and the
/// user's properties are kept in their own record.
class DesktopEventAnalytics final : public EventAnalytics {
public:
    explicit DesktopEventAnalytics(std::shared_ptr<DesktopContext> context) : context(std::move(context)) {}

    void Start(const EventAnalyticsSetup& setup) override {
        Journal("start", {{"appId", setup.appId}, {"serverUrl", setup.serverUrl}, {"debug", setup.debug}});
    }
    // The id is held in memory for DistinctId() and goes into no record, so a new run has an empty
    // one until this is called again. Login and Logout leave it as it is.
    void Identify(const std::string& id) override {
        distinctId = id;
        Journal("identify", {{"distinctId", id}});
    }
    void Login(const std::string& accountId) override { Journal("login", {{"accountId", accountId}}); }
    void Logout() override { Journal("logout", Json::object()); }
    std::string DistinctId() override { return distinctId; }
    std::string DeviceId() override { return context->StoredId("analyticsDevice"); }

    // Adds to the super properties already set and does not replace the set; a name given again
    // takes the newer value. The journal line holds what this call passed, not the merged result.
    void SetSuperProperties(const Json& properties) override {
        MergeInto(superProperties, properties);
        Journal("set_super_properties", {{"properties", properties}});
    }

    // Replaces the earlier callback. Track calls it afresh for each event, so whatever it captures
    // must stay valid as long as events are tracked. An empty function turns the dynamic layer
    // off.
    void SetDynamicSuperProperties(std::function<Json()> properties) override {
        dynamicProperties = std::move(properties);
    }

    // Builds the properties in three layers, where the later one wins: super properties, then the
    // dynamic ones, then the event's own. If they give "level" as 1, 2 and 3, the line carries 3.
    // The merge works on a copy, so the super properties stay as set for the next event.
    void Track(const std::string& event, const Json& properties) override {
        Json merged = superProperties;
        if (dynamicProperties) {
            MergeInto(merged, dynamicProperties());
        }
        MergeInto(merged, properties);
        Journal("track", {{"event", event}, {"properties", merged}});
    }

    // Read, merge, write back: the user's properties are not cached here, so each call starts from
    // the record on disk. The journal line comes first and is there even when WriteRecord holds
    // the file back.
    void UserSet(const Json& properties) override {
        Journal("user_set", {{"properties", properties}});
        Json user = context->ReadRecord(kUserRecord);
        MergeInto(user, properties);
        context->WriteRecord(kUserRecord, user);
    }

    void UserSetOnce(const Json& properties) override {
        Journal("user_set_once", {{"properties", properties}});
        Json user = context->ReadRecord(kUserRecord);
        if (properties.is_object()) {
            for (const auto& [name, value] : properties.items()) {
                // Only an absent name is written, so the first value stays for good against later
                // calls of this kind. contains() is also true for a name stored as null, which
                // therefore counts as set.
                if (!user.contains(name)) {
                    user[name] = value;
                }
            }
        }
        context->WriteRecord(kUserRecord, user);
    }

    void UserAdd(const Json& amounts) override {
        Journal("user_add", {{"properties", amounts}});
        Json user = context->ReadRecord(kUserRecord);
        if (amounts.is_object()) {
            for (const auto& [name, value] : amounts.items()) {
                // Amounts that are not numbers are skipped one by one, and the rest of the call
                // still counts.
                if (value.is_number()) {
                    // A missing or non-numeric old value counts as 0. Sums are kept as double, so
                    // a stored 2 plus an amount of 3 is saved as 5.0, not as the integer 5.
                    const double before = user.contains(name) && user[name].is_number() ? user[name].get<double>() : 0;
                    user[name] = before + value.get<double>();
                }
            }
        }
        context->WriteRecord(kUserRecord, user);
    }

    void Flush() override { Journal("flush", Json::object()); }

private:
    void Journal(const std::string& op, const Json& args) { context->journal.Write("analytics", op, args); }

    std::shared_ptr<DesktopContext> context;
    // Starts as an object and not as null, so that an event without any properties is journalled
    // with {} as its properties.
    Json superProperties = Json::object();
    std::string distinctId;
    std::function<Json()> dynamicProperties;
};

/// The desktop attribution: it journals what it is told, and settles on a stored device id a second after it
/// starts.
class DesktopAttribution final : public Attribution, public Object {
public:
    explicit DesktopAttribution(std::shared_ptr<DesktopContext> context) : context(std::move(context)) {}

    void Start(const AttributionSetup& setup) override {
        // The secret itself is never written down; whether the reports would be signed is.
        Journal("start",
                {{"appToken", setup.appToken}, {"sandbox", setup.sandbox}, {"signed", !setup.appSecret.empty()}});
        // DeviceId() has no value until this delay has passed, so callers must check it. The id
        // comes from the shared id record, which lets a later run settle on the same one.
        Routines::After(*this, kSettleSeconds, {this, [this] {
                                                    deviceId = this->context->StoredId("attributionDevice");
                                                    Journal("device_id", {{"id", *deviceId}});
                                                }});
    }

    // Parameters add up and are attached to each later event and revenue line, though not to ad
    // revenue. A key given again takes the new value, and lines already written are not changed.
    void AddCallbackParameter(const std::string& key, const std::string& value) override {
        parameters[key] = value;
        Journal("callback_parameter", {{"name", key}, {"text", value}});
    }

    void TrackEvent(const std::string& token, const std::string& eventName) override {
        Journal("event", {{"token", token}, {"event", eventName}, {"callbackParameters", parameters}});
    }

    void TrackRevenue(const std::string& token, double amount, const std::string& currency) override {
        Journal("revenue",
                {{"token", token}, {"amount", amount}, {"currency", currency}, {"callbackParameters", parameters}});
    }

    void TrackAdRevenue(const AdRevenue& revenue) override {
        Journal("ad_revenue", {{"source", revenue.source},
                               {"revenue", revenue.revenue},
                               {"currency", revenue.currency},
                               {"network", revenue.network},
                               {"unit", revenue.unitId},
                               {"placement", revenue.placement}});
    }

    std::optional<std::string> DeviceId() const override { return deviceId; }

    // The answer is posted to the frame loop, so the caller can finish its own work before
    // received runs. Unlike the device id, the value is not kept in a member: each call asks
    // StoredId again.
    void AdvertisingId(Action<std::string> received) override {
        FrameLoop::Get().Post({this, [this, received] {
                                   const std::string id = context->StoredId("advertisingId");
                                   Journal("advertising_id", {{"id", id}});
                                   received(id);
                               }});
    }

    // Does not depend on Start having been called. The steering is asked when the delay ends, not
    // when the call is made, and without a "network" setting the record reads
    // {"network":"Organic"}. The same record is journalled and then handed to the caller.
    void AttributionRecord(Action<Json> received) override {
        Routines::After(*this, kSettleSeconds, {this, [this, received] {
                                                    const std::string network = SteeredText(
                                                        context->steering.Section("attribution"), "network", "Organic");
                                                    const Json record = {{"network", network}};
                                                    Journal("attribution", record);
                                                    received(record);
                                                }});
    }

private:
    void Journal(const std::string& op, const Json& args) { context->journal.Write("attribution", op, args); }

    std::shared_ptr<DesktopContext> context;
    Json parameters = Json::object();
    // Without a value until the delay begun in Start has run out; an empty optional means "not
    // yet", not a failure.
    std::optional<std::string> deviceId;
};

/// The desktop app analytics and crash reporter: ready a second after it is asked (unless steered unavailable),
/// and nothing leaves the journal.
class DesktopAppAnalytics final : public AppAnalytics, public Object {
public:
    explicit DesktopAppAnalytics(std::shared_ptr<DesktopContext> context) : context(std::move(context)) {}

    // Answers false only when the steering marks the service unavailable; a missing setting means
    // available. Each call runs its own delay and gets its own answer, as no result is remembered.
    void CheckReadiness(Action<bool> ready) override {
        Journal("app_analytics", "check_readiness", Json::object());
        Routines::After(*this, kSettleSeconds, {this, [this, ready] {
                                                    const bool available =
                                                        !SteeredBool(context->steering.Section("appAnalytics"),
                                                                     "unavailable", false);
                                                    Journal("app_analytics", "readiness", {{"ready", available}});
                                                    ready(available);
                                                }});
    }

    void LogEvent(const std::string& name, const Json& parameters) override {
        Journal("app_analytics", "event", {{"event", name}, {"parameters", parameters}});
    }
    void SetUserId(const std::string& userId) override { Journal("app_analytics", "user_id", {{"id", userId}}); }
    void SetUserProperty(const std::string& name, const std::string& value) override {
        Journal("app_analytics", "user_property", {{"name", name}, {"text", value}});
    }
    void SetCrashUserId(const std::string& userId) override { Journal("crash_reporter", "user_id", {{"id", userId}}); }
    void SetCrashKey(const std::string& name, const std::string& value) override {
        Journal("crash_reporter", "custom_value", {{"name", name}, {"text", value}});
    }
    void LogCrashMessage(const std::string& message) override {
        Journal("crash_reporter", "log", {{"message", message}});
    }

private:
    // Takes the service name as an argument because this class speaks for two services. Its crash
    // calls go under "crash_reporter", the name DesktopCrashReporter writes under as well, so
    // lines of both classes mix there.
    void Journal(const std::string& service, const std::string& op, const Json& args) {
        context->journal.Write(service, op, args);
    }

    std::shared_ptr<DesktopContext> context;
};

/// The desktop social app events: started on the next frame, journalled, and never shown.
class DesktopSocialEvents final : public SocialEvents, public Object {
public:
    explicit DesktopSocialEvents(std::shared_ptr<DesktopContext> context) : context(std::move(context)) {}

    void Initialize(Action<> done) override {
        Journal("initialize", Json::object());
        FrameLoop::Get().Post({this, [this, done] {
                                   // Set before done runs, so that a caller who asks
                                   // IsInitialized() from within done already gets true.
                                   initialized = true;
                                   Journal("initialized", Json::object());
                                   done();
                               }});
    }

    bool IsInitialized() const override { return initialized; }
    void ActivateApp() override { Journal("activate_app", Json::object()); }

    void LogEvent(const std::string& name, std::optional<double> valueToSum, const Json& parameters) override {
        Json args = {{"event", name}, {"parameters", parameters}};
        // Written only when given, so that a reader of the journal can tell "no value" from a
        // value of 0.
        if (valueToSum) {
            args["valueToSum"] = *valueToSum;
        }
        Journal("event", args);
    }

    void LogPurchase(double amount, const std::string& currency, const Json& parameters) override {
        Journal("purchase", {{"amount", amount}, {"currency", currency}, {"parameters", parameters}});
    }

private:
    void Journal(const std::string& op, const Json& args) { context->journal.Write("social", op, args); }

    std::shared_ptr<DesktopContext> context;
    bool initialized = false;
};

/// The desktop crash reporter: it comes up with any id unless steered unavailable, and writes its calls to the
/// journal; a crash on the desktop goes to the terminal as it would anyway.
class DesktopCrashReporter final : public CrashReporter {
public:
    explicit DesktopCrashReporter(std::shared_ptr<DesktopContext> context) : context(std::move(context)) {}

    void SetDebugMode(bool debug) override { Journal("debug_mode", {{"debug", debug}}); }
    // Decided within the call, with no delay: it needs a non-empty app id and no "unavailable" in
    // the steering. The caller learns the outcome from IsInitialized(). Each call judges afresh,
    // so a later Init with an empty id sets the flag back to false.
    void Init(const std::string& appId) override {
        initialized =
            !appId.empty() && !SteeredBool(this->context->steering.Section("crashReporter"), "unavailable", false);
        Journal("init", {{"appId", appId}, {"initialized", initialized}});
    }
    bool IsInitialized() const override { return initialized; }
    void EnableExceptionHandler() override { Journal("exception_handler", Json::object()); }

private:
    void Journal(const std::string& op, const Json& args) { context->journal.Write("crash_reporter", op, args); }

    std::shared_ptr<DesktopContext> context;
    bool initialized = false;
};

} // namespace

// The classes above sit in an unnamed namespace, so other files can reach them only through these
// factories and the interfaces they return. Each object takes its own share of the context and
// keeps it alive.
std::unique_ptr<EventAnalytics> MakeDesktopEventAnalytics(std::shared_ptr<DesktopContext> context) {
    return std::make_unique<DesktopEventAnalytics>(std::move(context));
}

std::unique_ptr<Attribution> MakeDesktopAttribution(std::shared_ptr<DesktopContext> context) {
    return std::make_unique<DesktopAttribution>(std::move(context));
}

std::unique_ptr<AppAnalytics> MakeDesktopAppAnalytics(std::shared_ptr<DesktopContext> context) {
    return std::make_unique<DesktopAppAnalytics>(std::move(context));
}

std::unique_ptr<CrashReporter> MakeDesktopCrashReporter(std::shared_ptr<DesktopContext> context) {
    return std::make_unique<DesktopCrashReporter>(std::move(context));
}

std::unique_ptr<SocialEvents> MakeDesktopSocialEvents(std::shared_ptr<DesktopContext> context) {
    return std::make_unique<DesktopSocialEvents>(std::move(context));
}

} // namespace Velmora
