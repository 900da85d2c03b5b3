#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/DateTime.h"
#include "engine/scene/Routine.h"

namespace Velmora {

/// One HTTP GET with a time limit of its own, for the network time batch.
class WWWRequest {
public:
    static constexpr float kOutTime = 3;

    explicit WWWRequest(std::string url);

    /// The routines that hand an answer to the callback: a web time service answer, or a daytime answer.
    static Routine Load(std::shared_ptr<WWWRequest> request, Action<DateTime> callback, DateTime startTime);
    static Routine Load1(std::shared_ptr<WWWRequest> request, Action<DateTime> callback, DateTime startTime);

    static bool isFormatRight(std::string_view text);
    /// These also tell the timer service that a time was read from the network.
    static DateTime GetFormatTime(std::string_view text);
    static DateTime GetFormatTimeDouble(std::string_view text);

    bool finishState = false;
    bool okState = false;
    float outTime = kOutTime;

private:
    static Routine Await(std::shared_ptr<WWWRequest> request, Action<DateTime> callback, DateTime startTime,
                         bool isDaytime);

    struct Answer {
        bool isDone = false;
        std::string error;
        std::string text;
    };
    std::shared_ptr<Answer> answer;
};

/// The time from public time services, for callers that need not trust the device clock: a web time service and
/// the daytime servers of the settings are asked at once, every answer is handed to the callback, and the device's
/// UTC time is handed over only when none answers. The addresses are settings ("webTimeUrl", "daytimeServers",
/// "daytimePort", "daytimeTable"); with none set, the device time comes at once. All times are UTC.
class NetTimeMgr {
public:
    static constexpr double kOutTime = 5;

    /// Calls only a callback that belongs to an object.
    static void GetTime(Action<DateTime> callback);
    static Routine GetTimeCorMergeNew(Action<DateTime> callback);
    static Routine GetTimeCorNew(Action<DateTime> callback);
    static Routine GetTimeCor(Action<DateTime> callback);
    static Routine GetTimeCorMerge(Action<DateTime> callback);
    /// Asks the first daytime server of the settings, for a look at whether it answers; the answer is not read.
    static Routine TestRequest();

    static bool isFormatRight(std::string_view text);
    static DateTime GetFormatTime(std::string_view text);
    static DateTime GetFormatTimeDouble(std::string_view text);
    /// Asks the daytime table directly, blocking the caller; 2011-01-01 00:00 when no time could be had.
    static DateTime DataStandardTime();

    static std::string TimeUrl();
    static std::vector<std::string> DaytimeUrls();
};

} // namespace Velmora
