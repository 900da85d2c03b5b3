/*
 * Keeps the schedule of local notifications in a record on disk and journals as shown those that
 * fall due while the game is without focus. Scheduled() rebuilds the list from the record on each
 * call and Save() writes it back whole, so no second copy in memory can drift from it. The check
 * for due entries repeats from construction on, whether or not Start has been called.
 */
#include <nlohmann/json.hpp>

#include "engine/core/Clock.h"
#include "engine/core/Object.h"
#include "engine/scene/Engine.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Routine.h"
#include "services/logic/LocalNotifications.h"
#include "services/platform/DesktopContext.h"

namespace Velmora {

namespace {

constexpr const char* kRecord = "notifications.json";
// Holds whole seconds and no time zone. ShowDue compares the times with the local clock, so
// deliverAt has to be local time as well.
constexpr const char* kTimeFormat = "yyyy-MM-dd HH:mm:ss";
// Also the precision of the schedule: a notification can be journalled about this much later than
// its time.
constexpr float kCheckSeconds = 1;

// Badge and icons are written only when set, and FromJson reads an absent one back as no badge or
// an empty text, so a round trip keeps them.
Json ToJson(const LocalNotification& notification) {
    Json entry = {{"id", notification.id},
                  {"title", notification.title},
                  {"body", notification.body},
                  {"group", notification.group},
                  {"time", notification.deliverAt.Format(kTimeFormat)}};
    if (notification.badge) {
        entry["badge"] = *notification.badge;
    }
    for (const auto& [key, icon] :
         {std::pair{"smallIcon", &notification.smallIcon}, std::pair{"largeIcon", &notification.largeIcon}}) {
        if (!icon->empty()) {
            entry[key] = *icon;
        }
    }
    return entry;
}

/// A field of the record that is not text reads as empty, so that a garbled entry cannot stop the schedule.
std::string Text(const Json& entry, const char* key) {
    // find() copes with an absent key, which operator[] on a const Json does not allow.
    const auto field = entry.find(key);
    return field != entry.end() && field->is_string() ? field->get<std::string>() : std::string();
}

// The time decides whether an entry counts: without one that parses, the entry is left out of the
// list and is gone from the record after the next Save. Other fields are forgiving: an id that is
// not a whole number leaves the default of the struct, and a bad text reads as empty.
std::optional<LocalNotification> FromJson(const Json& entry) {
    if (!entry.is_object()) {
        return std::nullopt;
    }
    const auto time = DateTime::Parse(Text(entry, "time"));
    if (!time) {
        return std::nullopt;
    }
    LocalNotification notification;
    if (const auto id = entry.find("id"); id != entry.end() && id->is_number_integer()) {
        notification.id = id->get<int>();
    }
    notification.title = Text(entry, "title");
    notification.body = Text(entry, "body");
    notification.group = Text(entry, "group");
    notification.deliverAt = *time;
    if (entry.contains("badge") && entry["badge"].is_number_integer()) {
        notification.badge = entry["badge"].get<int>();
    }
    notification.smallIcon = Text(entry, "smallIcon");
    notification.largeIcon = Text(entry, "largeIcon");
    return notification;
}

/// The desktop notifications: the schedule is kept in its record, where it can be read. While the game runs without
/// focus, a notification that falls due is journalled as shown; nothing shows once the game has quit.
class DesktopNotifications final : public LocalNotifications, public Object {
public:
    explicit DesktopNotifications(std::shared_ptr<DesktopContext> context) : context(std::move(context)) {
        Routines::Every(*this, kCheckSeconds, kCheckSeconds, {this, &DesktopNotifications::ShowDue});
    }

    bool IsInitialized() const override { return initialized; }

    void Start(const std::vector<std::string>& channels, Action<> done) override {
        Journal("start", {{"channels", channels}});
        FrameLoop::Get().Post({this, [this, done] {
                                   // Set before done, so that IsInitialized() is already true for
                                   // whatever done calls.
                                   initialized = true;
                                   Journal("started", Json::object());
                                   done();
                               }});
    }

    // Appends without looking for an entry with the same id, so scheduling one twice gives two
    // entries.
    void Schedule(const LocalNotification& notification) override {
        const Json entry = ToJson(notification);
        Journal("schedule", entry);
        auto scheduled = Scheduled();
        scheduled.push_back(notification);
        Save(scheduled);
    }

    void CancelAllScheduled() override {
        // The count has to be taken before Save({}) empties the record it is read from.
        Journal("cancel_all", {{"count", static_cast<int>(Scheduled().size())}});
        Save({});
    }

    void DismissAllShown() override { Journal("dismiss_all", Json::object()); }

    std::vector<LocalNotification> Scheduled() const override {
        std::vector<LocalNotification> scheduled;
        // On a first run the record is an empty object, and value() then supplies the empty array.
        // It returns a copy, so the loop does not depend on the temporary record.
        for (const auto& entry : context->ReadRecord(kRecord).value("scheduled", Json::array())) {
            if (auto notification = FromJson(entry)) {
                scheduled.push_back(std::move(*notification));
            }
        }
        return scheduled;
    }

    std::optional<NotificationIntent> LaunchIntent() const override {
        if (!context->options.launchedFromNotification) {
            return std::nullopt;
        }
        // An intent without details still says that a notification started the game; nullopt says
        // that none did.
        return NotificationIntent{};
    }

private:
    void Journal(const std::string& op, const Json& args) { context->journal.Write("notifications", op, args); }

    void Save(const std::vector<LocalNotification>& scheduled) {
        Json entries = Json::array();
        for (const auto& notification : scheduled) {
            entries.push_back(ToJson(notification));
        }
        context->WriteRecord(kRecord, {{"scheduled", entries}});
    }

    void ShowDue() {
        // With focus nothing is dropped: due entries stay in the record and are journalled at the
        // first check after the focus is lost.
        if (Engine::Get().HasFocus()) {
            return;
        }
        const DateTime now = Clock::LocalNow();
        auto scheduled = Scheduled();
        // Moves entries still to come to the front and due ones to the back, keeping the order
        // within each group, and returns the border. At 12:00 the times 11:59, 12:05, 12:00 become
        // 12:05, then 11:59 and 12:00 as due; an entry for exactly now counts as due.
        const auto due = std::stable_partition(scheduled.begin(), scheduled.end(),
                                               [now](const LocalNotification& each) { return each.deliverAt > now; });
        // Leaves before Save, so that the file is not rewritten at each check when nothing is due.
        if (due == scheduled.end()) {
            return;
        }
        for (auto shown = due; shown != scheduled.end(); ++shown) {
            Journal("shown", ToJson(*shown));
        }
        scheduled.erase(due, scheduled.end());
        Save(scheduled);
    }

    std::shared_ptr<DesktopContext> context;
    bool initialized = false;
};

} // namespace

std::unique_ptr<LocalNotifications> MakeDesktopNotifications(std::shared_ptr<DesktopContext> context) {
    return std::make_unique<DesktopNotifications>(std::move(context));
}

} // namespace Velmora
