#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/DateTime.h"

namespace Velmora {

struct LocalNotification {
    int id = 0;
    std::string title;
    std::string body;
    std::string group;
    /// Local wall-clock time.
    DateTime deliverAt;
    /// None leaves the app's badge alone.
    std::optional<int> badge;
    /// Resource names of the status-bar and the expanded pictures; empty for the app's own.
    std::string smallIcon;
    std::string largeIcon;
};

/// What opened the app, when a notification did.
struct NotificationIntent {
    int id = 0;
};

/// The device's local notifications: scheduled on a channel, shown by the system at their time even when the app is
/// not running.
class LocalNotifications {
public:
    virtual ~LocalNotifications() = default;

    virtual bool IsInitialized() const = 0;
    /// The answer comes on a later frame.
    virtual void Start(const std::vector<std::string>& channels, Action<> done) = 0;
    virtual void Schedule(const LocalNotification& notification) = 0;
    virtual void CancelAllScheduled() = 0;
    virtual void DismissAllShown() = 0;
    virtual std::vector<LocalNotification> Scheduled() const = 0;
    virtual std::optional<NotificationIntent> LaunchIntent() const = 0;
};

} // namespace Velmora
