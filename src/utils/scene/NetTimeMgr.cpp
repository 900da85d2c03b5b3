/*
 * Gets the current time from network services and falls back on the device's UTC clock when they
 * give none. GetTime starts GetTimeCorMergeNew, which opens one WWWRequest per address, runs a
 * routine for each and waits until all of them have finished. Those requests share one start time
 * and report back through finishState and okState. The other coroutines wait for one Http::Fetch
 * at a time, and DataStandardTime blocks on a TCP read instead. Two parsers serve all these paths,
 * one for daytime lines and one for a millisecond count.
 */
#include "utils/scene/NetTimeMgr.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Clock.h"
#include "engine/core/Settings.h"
#include "engine/io/Http.h"
#include "engine/io/Tcp.h"
#include "utils/Debugger.h"
#include "utils/ToolString.h"
#include "utils/scene/TimeUpdateMgr.h"

namespace Velmora {
namespace {

constexpr std::string_view kLogTag = "test";

// Both a function and a receiver are needed, so a callback bound to no object is silently skipped
// wherever this test is used.
bool CanCall(const Action<DateTime>& callback) {
    return callback && callback.HasReceiver();
}

void MarkNetTime() {
    TimeUpdateMgr::Instance().getNetTimeState = true;
}

// Reads six two-digit numbers that start three characters apart. The shortest text that fits has
// 23 characters: "60447 24-05-17 08:30:15" has 6 to skip and 17 to read, and gives 2024-05-17
// 08:30:15. Whatever follows is ignored.
std::optional<DateTime> ParseDaytime(std::string_view text) {
    if (text.size() < 23) {
        return std::nullopt;
    }
    // "yy-MM-dd HH:mm:ss" from the seventh character on.
    const std::string_view field = text.substr(6, 17);
    int parts[6] = {};
    const char separators[] = {'-', '-', ' ', ':', ':'};
    for (int index = 0; index < 6; ++index) {
        const std::string_view piece = field.substr(index * 3, 2);
        const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), parts[index]);
        // from_chars stops without an error at the first character it can't use, so "5x" would
        // pass as 5 if the end were not compared too. The last number has no separator to check.
        if (error != std::errc() || end != piece.data() + piece.size() ||
            (index < 5 && field[index * 3 + 2] != separators[index])) {
            return std::nullopt;
        }
    }
    return DateTime::FromParts(2000 + parts[0], parts[1], parts[2], parts[3], parts[4], parts[5]);
}

// Drops the first two characters unchecked and needs the rest, 13 to 15 characters, to be one
// number. "0=1715934615000" gives 1715934615000 ms, which is 2024-05-17 08:30:15 UTC. A trailing
// line break makes the text fail.
std::optional<DateTime> ParseWebTime(std::string_view text) {
    if (text.size() < 15 || text.size() > 17) {
        return std::nullopt;
    }
    const std::string_view digits = text.substr(2);
    std::int64_t milliseconds = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), milliseconds);
    if (error != std::errc() || end != digits.data() + digits.size()) {
        return std::nullopt;
    }
    return DateTime::FromUnixMilliseconds(milliseconds);
}

} // namespace

WWWRequest::WWWRequest(std::string url) : answer(std::make_shared<Answer>()) {
    // The handler holds its own share of the answer and never touches the request, so a response
    // that comes after the request has been dropped still has somewhere to go.
    Http::Get(std::move(url), {&TimeUpdateMgr::Instance(), [answer = answer](const HttpResponse& response) {
                                   answer->isDone = true;
                                   answer->error = response.error;
                                   answer->text = response.body;
                               }});
}

bool WWWRequest::isFormatRight(std::string_view text) {
    return ParseDaytime(text).has_value();
}

// Only a text that parses sets the network time flag. The device time returned otherwise leaves
// the flag as it was.
DateTime WWWRequest::GetFormatTime(std::string_view text) {
    if (const std::optional<DateTime> time = ParseDaytime(text)) {
        MarkNetTime();
        return *time;
    }
    return Clock::UtcNow();
}

DateTime WWWRequest::GetFormatTimeDouble(std::string_view text) {
    if (const std::optional<DateTime> time = ParseWebTime(text)) {
        MarkNetTime();
        return *time;
    }
    return Clock::UtcNow();
}

Routine WWWRequest::Load(std::shared_ptr<WWWRequest> request, Action<DateTime> callback, DateTime startTime) {
    return Await(std::move(request), std::move(callback), startTime, false);
}

Routine WWWRequest::Load1(std::shared_ptr<WWWRequest> request, Action<DateTime> callback, DateTime startTime) {
    return Await(std::move(request), std::move(callback), startTime, true);
}

// The request is taken by value so that the coroutine frame keeps it alive across frames. Each way
// out sets finishState, because the batch in GetTimeCorMergeNew waits for it on every request.
Routine WWWRequest::Await(std::shared_ptr<WWWRequest> request, Action<DateTime> callback, DateTime startTime,
                          bool isDaytime) {
    // The answer is looked at before the clock, so one that is there when the routine resumes is
    // used even if the limit has just passed.
    while (!request->answer->isDone) {
        if (Clock::UtcNow().SecondsSince(startTime) > request->outTime) {
            request->finishState = true;
            co_return;
        }
        co_await NextFrame();
    }
    if (request->finishState) {
        co_return;
    }
    request->finishState = true;
    if (!request->answer->error.empty()) {
        co_return;
    }
    if (CanCall(callback) && !request->answer->text.empty()) {
        // okState means that a text was handed over, not that it parsed: a malformed text gives
        // the callback the device time. Setting it here keeps the batch from calling the callback
        // once more at its end.
        request->okState = true;
        const std::string& text = request->answer->text;
        callback(isDaytime ? GetFormatTime(text) : GetFormatTimeDouble(text));
    }
}

std::string NetTimeMgr::TimeUrl() {
    return Settings::Text("webTimeUrl");
}

std::vector<std::string> NetTimeMgr::DaytimeUrls() {
    std::vector<std::string> urls;
    const std::string port = Settings::Text("daytimePort");
    for (const std::string& address : Settings::List("daytimeServers")) {
        urls.push_back("http://" + address + ":" + (port.empty() ? "13" : port));
    }
    return urls;
}

bool NetTimeMgr::isFormatRight(std::string_view text) {
    if (WWWRequest::isFormatRight(text)) {
        return true;
    }
    Debugger::Log(kLogTag, "CheckError: " + std::string(text));
    return false;
}

DateTime NetTimeMgr::GetFormatTime(std::string_view text) {
    return isFormatRight(text) ? WWWRequest::GetFormatTime(text) : Clock::UtcNow();
}

// Unlike the WWWRequest method of the same name, this leaves the network time flag alone.
DateTime NetTimeMgr::GetFormatTimeDouble(std::string_view text) {
    return ParseWebTime(text).value_or(Clock::UtcNow());
}

void NetTimeMgr::GetTime(Action<DateTime> callback) {
    TimeUpdateMgr::Instance().StartRoutine(GetTimeCorMergeNew(std::move(callback)));
}

// The callback can run several times: with one web address and two daytime servers, up to three
// times, in the order in which the answers arrive.
Routine NetTimeMgr::GetTimeCorMergeNew(Action<DateTime> callback) {
    // One start for the whole batch makes the limits of all requests run out together instead of
    // adding up.
    const DateTime startTime = Clock::UtcNow();
    std::vector<std::shared_ptr<WWWRequest>> requests;
    TimeUpdateMgr& host = TimeUpdateMgr::Instance();
    requests.push_back(std::make_shared<WWWRequest>(TimeUrl()));
    host.StartRoutine(WWWRequest::Load(requests.back(), callback, startTime));
    for (const std::string& url : DaytimeUrls()) {
        Debugger::Log(kLogTag, url);
        requests.push_back(std::make_shared<WWWRequest>(url));
        host.StartRoutine(WWWRequest::Load1(requests.back(), callback, startTime));
    }
    const auto finished = [&requests] {
        for (const auto& request : requests) {
            if (!request->finishState) {
                return false;
            }
        }
        return true;
    };
    while (!finished()) {
        co_await NextFrame();
    }
    // A request that timed out, failed or came back empty leaves okState false. Only when this
    // holds for all of them does the device time go out.
    const bool answered = std::any_of(requests.begin(), requests.end(), [](const auto& r) { return r->okState; });
    if (!answered && CanCall(callback)) {
        callback(Clock::UtcNow());
    }
}

Routine NetTimeMgr::GetTimeCorNew(Action<DateTime> callback) {
    HttpRequest request;
    request.url = TimeUrl();
    const HttpResponse response = co_await Http::Fetch(request);
    if (!callback) {
        co_return;
    }
    if (!response.IsOk() || response.body.empty()) {
        Debugger::Log(kLogTag, request.url + "Failed: " + response.error);
        callback(Clock::UtcNow());
    } else {
        callback(GetFormatTimeDouble(response.body));
    }
}

// Asks the servers in the order of the settings and stops at the first well-formed answer.
// Checking the format before converting matters: GetFormatTime would turn a bad text into the
// device time, and the next server would not be asked.
Routine NetTimeMgr::GetTimeCor(Action<DateTime> callback) {
    for (const std::string& url : DaytimeUrls()) {
        Debugger::Log(kLogTag, url);
        HttpRequest request;
        request.url = url;
        const HttpResponse response = co_await Http::Fetch(request);
        if (!callback) {
            continue;
        }
        if (!response.IsOk() || response.body.empty()) {
            Debugger::Log(kLogTag, url + "Failed: " + response.error);
        } else if (isFormatRight(response.body)) {
            callback(WWWRequest::GetFormatTime(response.body));
            co_return;
        }
    }
    callback(Clock::UtcNow());
}

Routine NetTimeMgr::TestRequest() {
    const std::vector<std::string> urls = DaytimeUrls();
    if (urls.empty()) {
        co_return;
    }
    HttpRequest request;
    request.url = urls.front();
    Debugger::Log(kLogTag, request.url);
    co_await Http::Fetch(request);
}

// Asks the web service first and the daytime servers only after it, one by one.
Routine NetTimeMgr::GetTimeCorMerge(Action<DateTime> callback) {
    const DateTime startTime = Clock::UtcNow();
    HttpRequest first;
    first.url = TimeUrl();
    const HttpResponse web = co_await Http::Fetch(first);
    if (CanCall(callback)) {
        if (web.IsOk() && !web.body.empty()) {
            callback(GetFormatTimeDouble(web.body));
            co_return;
        }
        Debugger::Log(kLogTag, first.url + "Failed: " + web.error);
    }
    for (const std::string& url : DaytimeUrls()) {
        HttpRequest request;
        request.url = url;
        const HttpResponse response = co_await Http::Fetch(request);
        if (CanCall(callback) && response.IsOk() && isFormatRight(response.body)) {
            callback(WWWRequest::GetFormatTime(response.body));
            co_return;
        }
        // The limit is tested between requests and does not cut one short. Even if the web request
        // alone took longer than kOutTime, the first daytime server is still asked.
        if (Clock::UtcNow().SecondsSince(startTime) > kOutTime) {
            break;
        }
    }
    if (CanCall(callback)) {
        callback(Clock::UtcNow());
    }
}

DateTime NetTimeMgr::DataStandardTime() {
    const DateTime fallback = *DateTime::FromParts(2011, 1, 1);
    const std::string port = Settings::Text("daytimePort");
    for (const std::string& row : Settings::List("daytimeTable")) {
        // A row is "host name,address"; the address is asked.
        const std::vector<std::string> fields = ToolString::SplitStringToStringList(row, ",");
        if (fields.empty()) {
            continue;
        }
        const std::optional<std::string> text = Tcp::ReadOnce(fields.back(), ToolString::GetInt(port, 13), 1024, 3);
        // A server that gives no text passes the turn to the next row. The first one that does
        // give a text decides the result, even if that text can't be read.
        if (!text) {
            continue;
        }
        const std::vector<std::string> words = ToolString::SplitStringToStringList(*text, " ");
        if (words.size() < 3) {
            return fallback;
        }
        // The six blanks stand in for the part ParseDaytime skips, so the length of the first word
        // doesn't matter here. The sum adds 28800 seconds: a server's 08:30:15 comes back as
        // 16:30:15.
        const std::optional<DateTime> time = ParseDaytime("      " + words[1] + " " + words[2]);
        return time ? time->AddSeconds(8 * 3600) : fallback;
    }
    return fallback;
}

} // namespace Velmora
