/*
 * Plans and posts local notifications when the app loses focus and clears them after it returns.
 * Init reads the configuration, delays StartService a little and registers OnAppFocus, which
 * ignores focus changes until StartService has set inited. On a loss of focus AddAllNotifications
 * takes one time, lets PlanMessages build the whole list from it, and hands each entry with a
 * consecutive id to SendNotification. The platform service is looked up anew at each use and may
 * be null.
 */
#include "services/logic/NotificationCtrl.h"

#include <climits>
#include <regex>

#include <fmt/format.h>

#include "data/config/FeatureConfigMgr.h"
#include "data/config/TextConfigManager.h"
#include "engine/text/Utf8.h"
#include "services/logic/ApplicationMgr.h"
#include "services/logic/LocalNotifications.h"
#include "services/logic/OutsideServices.h"
#include "utils/Debugger.h"
#include "utils/ToolMath.h"
#include "utils/scene/TimeUpdateMgr.h"

namespace Velmora {

namespace {

constexpr float kServiceStartDelaySeconds = 0.2f;
constexpr int kCancelFrames = 3;

LocalNotifications* Service() {
    return Services().notifications.get();
}

// These values are ready characters, while the second table holds hexadecimal code points that
// Character must convert.
const std::map<std::string, std::string, std::less<>>& keyEmojiStrDicLen4() {
    static const std::map<std::string, std::string, std::less<>> table = {
        {"___11___", "\u2660"}, {"___12___", "\u2663"}, {"___13___", "\u2665"},
        {"___14___", "\u2666"}, {"___15___", "\u23F0"},
    };
    return table;
}

const std::map<std::string, std::string, std::less<>>& keyEmojiStrDicLen5() {
    static const std::map<std::string, std::string, std::less<>> table = {
        {"___1___", "1F308"},  {"___2___", "1F3C6"},  {"___3___", "1F4AB"},  {"___4___", "1F4B0"},
        {"___5___", "1F31F"},  {"___6___", "1F389"},  {"___7___", "1F440"},  {"___8___", "1F449"},
        {"___9___", "1F448"},  {"___10___", "1F451"}, {"___16___", "1F381"}, {"___17___", "1F3AE"},
        {"___18___", "1F4CC"},
    };
    return table;
}

// Looks in the ready characters first, then turns a hexadecimal code into UTF-8: "___16___" finds
// "1F381", which is parsed in base 16 and appended as one character. An unknown placeholder gives
// an empty string.
std::string Character(const std::string& placeholder) {
    if (const auto ready = keyEmojiStrDicLen4().find(placeholder); ready != keyEmojiStrDicLen4().end()) {
        return ready->second;
    }
    const auto code = keyEmojiStrDicLen5().find(placeholder);
    if (code == keyEmojiStrDicLen5().end() || (code->second.size() != 4 && code->second.size() != 5)) {
        return {};
    }
    std::string text;
    AppendUtf8(text, static_cast<char32_t>(std::stoul(code->second, nullptr, 16)));
    return text;
}

// The 32-bit FNV-1a hash. The multiplication is meant to wrap, which is well defined for unsigned
// values, and reading bytes as unsigned char keeps those above 127 from being sign-extended.
std::uint32_t Fnv1a(std::string_view text) {
    std::uint32_t hash = 2166136261u;
    for (const unsigned char c : text) {
        hash = (hash ^ c) * 16777619u;
    }
    return hash;
}

} // namespace

void NotificationCtrl::Init(GameCtrl* gameController) {
    dayIntervalsFromToday = FeatureConfigMgr::GetValueListByKey<int>(FeatureConfigEnum::Notification_Days);
    notificationHour = FeatureConfigMgr::GetValueByKey<int>(FeatureConfigEnum::Notification_Hour);
    notificationMin = FeatureConfigMgr::GetValueByKey<int>(FeatureConfigEnum::Notification_Min);
    textKeys = FeatureConfigMgr::GetValueListByKey<std::string>(FeatureConfigEnum::Notification_Content_Keys);
    notifyWithPictureEnable = FeatureConfigMgr::GetValueByKey<int>(FeatureConfigEnum::Notification_Picture_Enable) != 0;
    hourIntervalFromTodayForPicturePush =
        FeatureConfigMgr::GetValueListByKey<int>(FeatureConfigEnum::Notification_Picture_Interval);
    registerSystemNotification = true;
    RecordSaveCtrl::Init(gameController);

    if (Service() == nullptr) {
        Debugger::LogError(LogTag::Notification, "error in NotificationCtrl CreateGameNotification");
    } else {
        // The service starts only after this delay, and focus changes before then do nothing.
        // Without a service inited stays false, so OnAppFocus never schedules or cancels.
        TimeUpdateMgr::Instance().AddWaitSecondToPlay(kServiceStartDelaySeconds,
                                                      {this, &NotificationCtrl::StartService});
    }
    ApplicationMgr::Instance().RegisterApplicationFocus({this, &NotificationCtrl::OnAppFocus});
    // Every start switches notifications on again.
    record.IsEnable = true;
    SetIsNeedSave(true);
}

void NotificationCtrl::StartService() {
    LocalNotifications* service = Service();
    if (service == nullptr) {
        return;
    }
    if (service->IsInitialized()) {
        Debugger::LogError(LogTag::Notification, "GameNotificationChannel is alreay Initialized, It's Ok if on Editor");
    } else {
        Debugger::Log(LogTag::Notification, "Init GameNotificationChannel");
        service->Start({kChannel}, {});
    }
    // Set once the start has been requested, not when its answer arrives, since the callback
    // passed above is empty.
    inited = true;
}

// Changes only the flag that the next loss of focus reads; notifications already scheduled stay as
// they are.
void NotificationCtrl::SetNoticationState(bool enable) {
    record.IsEnable = enable;
    SetIsNeedSave(true);
}

void NotificationCtrl::MarkShowSystemNotification() {
    if (!registerSystemNotification) {
        registerSystemNotification = true;
        record.HasPopupTutor = true;
    }
}

// A clock given through SetClock takes precedence, so a pass can be run at a chosen time.
DateTime NotificationCtrl::Now() const {
    return now ? now() : TimeUpdateMgr::GetCurTime();
}

void NotificationCtrl::OnAppFocus(bool focus) {
    if (!inited) {
        return;
    }
    Debugger::LogFormat(LogTag::Notification, "OnAppFocus: {0}", focus);
    if (focus) {
        // Cancelling does not look at record.IsEnable, so notifications scheduled before the
        // switch was turned off are still removed.
        TimeUpdateMgr::Instance().AddWaitFrameToPlay(kCancelFrames, {this, &NotificationCtrl::CancelAllNotifications});
    } else if (record.IsEnable) {
        AddAllNotifications();
    }
}

// Copies the text between matches unchanged and puts a character in place of each match: "Win
// ___4___ now" becomes "Win ", the character for 4, then " now". The input is scanned once, so
// inserted characters are not searched again.
std::string NotificationCtrl::ReplacePlaceholders(const std::string& text) {
    static const std::regex placeholder("_{3}[0-9]+_{3}");
    std::string result;
    auto from = text.cbegin();
    for (std::sregex_iterator match(text.begin(), text.end(), placeholder), end; match != end; ++match) {
        result.append(from, text.cbegin() + match->position());
        result += Character(match->str());
        from = text.cbegin() + match->position() + match->length();
    }
    result.append(from, text.cend());
    return result;
}

// Splits the configured text at bars, after the placeholders are filled in. "Hi|Come back|x" has
// bars at 2 and 12, so the title is "Hi" and the message is the 12 - 2 - 1 = 9 characters of "Come
// back"; the rest is dropped. Without a bar the whole text is the message and the title stays
// empty. An empty key gives a message with only its time.
PushMessage NotificationCtrl::DayMessage(DateTime at, const std::string& key) const {
    PushMessage message;
    message.pushTime = at;
    if (key.empty()) {
        return message;
    }
    const std::string text = ReplacePlaceholders(TextConfigManager::Instance().GetText(key));
    const auto bar = text.find('|');
    if (bar == std::string::npos) {
        message.Message = text;
    } else {
        message.Title = text.substr(0, bar);
        const auto next = text.find('|', bar + 1);
        message.Message = text.substr(bar + 1, next == std::string::npos ? std::string::npos : next - bar - 1);
    }
    return message;
}

std::vector<PushMessage> NotificationCtrl::PlanMessages(DateTime at) {
    std::vector<PushMessage> planned;
    // Counted from midnight of the current day: hour 20 and minute 30 add 73800 seconds, giving
    // 20:30.
    const DateTime base = at.Date().AddSeconds(notificationHour * 3600.0 + notificationMin * 60.0);
    std::string previous;
    for (const int days : dayIntervalsFromToday) {
        const DateTime when = base.AddDays(days);
        // A time already reached is dropped, not moved to another day. With 20:30 configured, an
        // interval of 0 days yields a notification at 10:00 but none at 21:00. A dropped day draws
        // no key, so it does not affect the next choice.
        if (when <= at) {
            continue;
        }
        std::string key;
        if (!textKeys.empty()) {
            // Drawn among the keys unlike the previous day's; when there are none, the previous one again.
            std::vector<const std::string*> choices;
            for (const auto& candidate : textKeys) {
                if (candidate != previous) {
                    choices.push_back(&candidate);
                }
            }
            // With keys A and B and A drawn last, only B is left to choose. If the list holds
            // nothing but A, choices is empty and A is repeated, which also avoids drawing from an
            // empty range.
            key = choices.empty() ? previous : *choices[ToolMath::GetRandom(0, static_cast<int>(choices.size()))];
            previous = key;
        }
        planned.push_back(DayMessage(when, key));
    }
    if (notifyWithPictureEnable) {
        int typeId = 0;
        for (const int hours : hourIntervalFromTodayForPicturePush) {
            // Picture entries count their hours from the moment of the pass, not from the
            // configured time of day. They carry no title or text, and their type numbers run from
            // 1 in list order.
            planned.push_back({{}, {}, at.AddSeconds(hours * 3600.0), ++typeId});
        }
    }
    return planned;
}

// Hashes the time stamp so that passes at different moments tend to get different ids, then limits
// the result so the last id still fits an int. For a count of 10 the room is 2147483638, the
// largest base 2147483637 and the last id 2147483646. A count of 0 is treated as 1.
int NotificationCtrl::IdBase(DateTime at, int count) {
    const std::string stamp = at.Format("yyMMddHHmmssffffff");
    const auto room = static_cast<std::uint32_t>(INT_MAX) - static_cast<std::uint32_t>(std::max(count, 1)) + 1;
    return static_cast<int>(Fnv1a(stamp) % room);
}

void NotificationCtrl::AddAllNotifications() {
    Debugger::Log(LogTag::Notification, "AddAllNotifications");
    try {
        const DateTime at = Now();
        // The whole plan is built before anything is posted, so an exception while planning posts
        // nothing and ends in the log instead of reaching the focus handler.
        const std::vector<PushMessage> planned = PlanMessages(at);
        const int base = IdBase(at, static_cast<int>(planned.size()));
        for (size_t k = 0; k < planned.size(); ++k) {
            SendNotification(base + static_cast<int>(k), planned[k].Title, planned[k].Message, planned[k].pushTime,
                             std::nullopt, false, {}, {}, planned[k].typeID);
        }
    } catch (const std::exception& error) {
        Debugger::LogError(LogTag::Notification, std::string("exception in AddAllNotifications. ") + error.what());
    }
}

void NotificationCtrl::SendNotification(int id, const std::string& title, const std::string& body,
                                        DateTime deliveryTime, std::optional<int> badgeNumber, bool /*reschedule*/,
                                        const std::string& smallIcon, const std::string& largeIcon, int /*typeID*/) {
    LocalNotifications* service = Service();
    if (service == nullptr) {
        Debugger::LogError(LogTag::Notification, "gameNotiMgr is null");
        return;
    }
    // Caught for each notification, so one that fails to schedule does not stop the rest of the
    // pass.
    try {
        // The values are matched to the fields of LocalNotification by position, so the order here
        // must follow that struct; the channel goes into group.
        service->Schedule({id, title, body, kChannel, deliveryTime, badgeNumber, smallIcon, largeIcon});
        Debugger::LogFormat(LogTag::Notification, "ScheduleNotification: {0} {1}",
                            deliveryTime.Format("yyyy-MM-dd HH:mm:ss"), body);
    } catch (const std::exception& error) {
        Debugger::LogError(LogTag::Notification, std::string("exception in SendNotification. ") + error.what());
    }
}

// Both calls are needed: the first removes notifications still waiting for their time, the second
// those already on display.
void NotificationCtrl::CancelAllNotifications() {
    if (LocalNotifications* service = Service()) {
        service->CancelAllScheduled();
        service->DismissAllShown();
    }
    Debugger::Log(LogTag::Notification, "CancelAllNotifications");
}

// Looks at neither inited nor the saved switch, so it posts even when notifications are turned
// off. An empty list of hours posts nothing.
void NotificationCtrl::TestSendPictureNotification() {
    const DateTime at = Now();
    const int count = static_cast<int>(hourIntervalFromTodayForPicturePush.size());
    const int base = IdBase(at, count);
    for (int k = 0; k < count; ++k) {
        SendNotification(base + k, {}, {}, at.AddSeconds(hourIntervalFromTodayForPicturePush[k] * 3600.0),
                         std::nullopt);
    }
}

bool NotificationCtrl::CheckLaunchFromNotification() {
    LocalNotifications* service = Service();
    // A missing service counts as an ordinary launch.
    const auto intent = service ? service->LaunchIntent() : std::nullopt;
    if (intent) {
        Debugger::LogDWarning(
            fmt::format("NotificationCtrl IsLaunchFromNotification: true. intentData: {}", intent->id));
        return true;
    }
    Debugger::LogDWarning("NotificationCtrl IsLaunchFromNotification: false");
    return false;
}

} // namespace Velmora
