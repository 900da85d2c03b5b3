#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/save/BaseSaveCtrl.h"
#include "data/save/SaveModleName.h"
#include "engine/core/DateTime.h"
#include "engine/core/Object.h"

namespace Velmora {

/// The saved switch of the local notifications.
struct NotificationSaveData {
    bool IsEnable = true;
    bool HasPopupTutor = false;
    VELMORA_FIELDS(IsEnable, HasPopupTutor)
};

/// One planned notification of a scheduling pass.
struct PushMessage {
    std::string Title;
    std::string Message;
    DateTime pushTime;
    int typeID = 0;
};

/// Reminds the player while they are away. When the app loses focus it schedules one notification per configured
/// day at the configured local time, with texts drawn from the configured keys (neighbouring days differ), plus the
/// picture notifications; three frames after focus returns it cancels and dismisses them all. Whoever hears the
/// app's focus calls `OnAppFocus`; the notifications go through the `LocalNotifications` service.
class NotificationCtrl final : public RecordSaveCtrl<NotificationSaveData>, public Object {
public:
    static constexpr const char* kChannel = "local_channel";

    std::string SaveContentKey() const override { return std::string(SaveModleName::NOTIFICATION); }

    void Init(GameCtrl* gameController) override;
    bool IsEnabled() const { return record.IsEnable; }
    void SetNoticationState(bool enable);
    bool GetSystemNoticationState() const { return true; }
    bool IsRegisterApplicationNotification() const { return true; }
    void MarkShowSystemNotification();

    void OnAppFocus(bool focus);
    void AddAllNotifications();
    void CancelAllNotifications();
    /// The icons are resource names of the platform's notification pictures; empty ones leave its defaults. A
    /// posted notification is never rescheduled, and its kind does not change how it is posted.
    void SendNotification(int id, const std::string& title, const std::string& body, DateTime deliveryTime,
                          std::optional<int> badgeNumber, bool reschedule = false, const std::string& smallIcon = {},
                          const std::string& largeIcon = {}, int typeID = 0);
    /// The debug panel's action: one empty notification per picture hour offset, nothing cancelled first.
    void TestSendPictureNotification();

    /// The day, picture and id plan of a pass at `now`, with texts already filled in.
    std::vector<PushMessage> PlanMessages(DateTime now);
    static bool CheckLaunchFromNotification();
    /// Replaces every "___N___" with its character; unknown numbers vanish.
    static std::string ReplacePlaceholders(const std::string& text);
    /// The first id of a pass, so that `count` ids from it stay positive.
    static int IdBase(DateTime now, int count);

    /// Local time; the timer service's by default.
    void SetClock(std::function<DateTime()> clock) { now = std::move(clock); }
    bool IsInited() const { return inited; }

private:
    void StartService();
    DateTime Now() const;
    PushMessage DayMessage(DateTime at, const std::string& key) const;

    std::vector<int> dayIntervalsFromToday;
    int notificationHour = 0;
    int notificationMin = 0;
    std::vector<std::string> textKeys;
    bool notifyWithPictureEnable = false;
    std::vector<int> hourIntervalFromTodayForPicturePush;
    bool registerSystemNotification = false;
    bool inited = false;
    std::function<DateTime()> now;
};

} // namespace Velmora
