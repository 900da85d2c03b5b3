/*
 * Answers the game's questions about the device and carries out its small device actions, such as
 * vibration and sharing. Most `PlatformUtil` calls read the per-run variant and go either to
 * `PlatformUtilAndroid`, which sends a class name, a method name and a JSON argument array over
 * the native bridge, or to the constant answers of `PlatformUtilEditor`. A missing bridge yields a
 * null JSON value, which the readers turn into false or 0. The rest stands apart from the bridge:
 * it parses the system text, lists the machine's properties and rates its quality level.
 */
#include "services/logic/PlatformUtil.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <thread>
#include <utility>

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "data/network/LogMask.h"
#include "engine/core/PerRun.h"
#include "engine/core/Strings.h"
#include "engine/io/Preferences.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "services/logic/DeviceText.h"
#include "services/logic/OutsideServices.h"
#include "utils/Debugger.h"

namespace Velmora {

namespace {

// What the static classes below remember during one run. Native is the default, so calls go to the
// bridge unless `UseVariant` says otherwise.
struct DeviceState {
    bool androidInitialized = false;
    PlatformUtil::Variant variant = PlatformUtil::Variant::Native;
    std::int64_t shockTime = 10;
};

DeviceState& State() {
    // Returned by reference, so what one call writes the next one reads.
    return PerRun<DeviceState>();
}

bool Editor() {
    return State().variant == PlatformUtil::Variant::Editor;
}

int AsInt(const Json& answer) {
    // Null, text and booleans all read as 0, so a missing bridge looks the same as a real 0. A
    // fractional number loses its fraction: 3.7 becomes 3.
    return answer.is_number() ? answer.get<int>() : 0;
}

} // namespace

// The native side ----------------------------------------------------------------------------------------------

bool PlatformUtilAndroid::AsBool(const Json& answer) {
    // Only a JSON boolean counts: the number 1 or the text "true" reads as false, and so does the
    // null that a missing bridge leaves.
    return answer.is_boolean() && answer.get<bool>();
}

Json PlatformUtilAndroid::Pattern(const std::vector<std::int64_t>& pattern) {
    // Starting from an explicit array makes an empty pattern arrive as [] and not as null.
    Json array = Json::array();
    for (const auto each : pattern) {
        array.push_back(each);
    }
    return array;
}

void PlatformUtilAndroid::Init() {
    // The bridge stands for the engine's player class and its current activity; there is nothing to look up twice.
    State().androidInitialized = true;
}

bool PlatformUtilAndroid::IsInitialized() {
    // Tells that `Init` or an operation through `Call` has run, not that a bridge is installed,
    // because `Init` never looks for one.
    return State().androidInitialized;
}

Json PlatformUtilAndroid::Call(const std::string& className, const std::string& method) {
    return Call(className, method, {});
}

Json PlatformUtilAndroid::Call(const std::string& className, const std::string& method, std::vector<Json> arguments) {
    Init();
    return CallWithoutInit(className, method, std::move(arguments));
}

Json PlatformUtilAndroid::CallWithoutInit(const std::string& className, const std::string& method) {
    return CallWithoutInit(className, method, {});
}

Json PlatformUtilAndroid::CallWithoutInit(const std::string& className, const std::string& method,
                                          std::vector<Json> arguments) {
    // Looked up on every call, so services installed or replaced later take effect at once.
    NativeBridge* native = Services().native.get();
    Json array = Json::array();
    for (auto& each : arguments) {
        // Arguments are added one at a time because a braced list of text-and-value pairs could be
        // read by the JSON library as an object. The native side thus gets an array in every case,
        // [] when there are no arguments.
        array.push_back(std::move(each));
    }
    return native ? native->CallStatic(className, method, array) : Json();
}

void PlatformUtilAndroid::StartShock() {
    ShowOpenSorces();
    const int level = AsInt(Call(NativeClasses::kUtils, "GetAndroidVersion"));
    // Level 26 and above gets one buzz with length 10 and strength 100; level 25 gets the pattern
    // [10, 10] with index -1. An unanswered version query reads as 0 and so takes the pattern
    // branch.
    if (level > 25) {
        Call(NativeClasses::kUtils, "CreateOneShot", {kActivity, ShockTime, power});
    } else {
        Call(NativeClasses::kUtils, "StartShock", {kActivity, Pattern({10, ShockTime}), -1});
    }
}

void PlatformUtilAndroid::StartShock(const std::vector<std::int64_t>& pattern, int index) {
    Call(NativeClasses::kUtils, "StartShock", {kActivity, Pattern(pattern), index});
}

void PlatformUtilAndroid::StopShock() {
    Call(NativeClasses::kUtils, "StopShock", {kActivity});
}

int PlatformUtilAndroid::GetSystemVolume() {
    // The service is asked for before its two volume queries. Without a bridge both volumes read
    // as 0, which gives 0 percent.
    Call(kActivity, "getSystemService", {kAudioService});
    const int current = AsInt(Call(kAudioService, currentVolume, {STREAM_MUSIC}));
    const int largest = AsInt(Call(kAudioService, maxVolume, {STREAM_MUSIC}));
    return VolumePercent(current, largest);
}

std::string PlatformUtilAndroid::GetDeviceOSVerionAsString() {
    return ApiLevelOf(OperatingSystemText());
}

bool PlatformUtilAndroid::AndroidNetworkState1() {
    return AsBool(Call(NativeClasses::kUtils, "isNetworkConnected", {kActivity}));
}

bool PlatformUtilAndroid::AndroidNetworkState0() {
    return AsBool(Call(NativeClasses::kUtils, "GetNetworkState", {kActivity}));
}

bool PlatformUtilAndroid::CheckNotificationState() {
    return AsBool(Call(NativeClasses::kUtils, "IsNotificationEnable0", {kActivity}));
}

void PlatformUtilAndroid::ToNotificationSetting1() {
    Call(NativeClasses::kUtils, "OpenPush", {kActivity});
}

void PlatformUtilAndroid::ToNotificationSetting0() {
    Call(NativeClasses::kUtils, "ToNotificationSetting", {kActivity});
}

int PlatformUtilAndroid::GetHeight() {
    return AsInt(Call(NativeClasses::kScreenInfo, "getScreentHeight"));
}

void PlatformUtilAndroid::ShowTermsAlertDialog(const std::string& title, const std::string& message,
                                               const std::string& label0, const std::string& label1,
                                               const std::string& label2, const std::string& url0,
                                               const std::string& url1) {
    // Arguments are matched by position only, so their order must stay as it is: title, message,
    // three labels, two links and last the name of the message target.
    Call(NativeClasses::kInfoDialog, "OpenAlertDialogForHtml",
         {title, message, label0, label1, label2, url0, url1, "_NativeMessageTarget"});
}

void PlatformUtilAndroid::CloseTermsAlertDialog() {
    Call(NativeClasses::kInfoDialog, "CloseAllAlertDialog");
}

bool PlatformUtilAndroid::NetworkOpenState() {
    NativeBridge* native = Services().native.get();
    // Asks the bridge directly and not through `Call`, so it leaves the initialized flag alone. No
    // bridge is logged as no connection.
    switch (native ? native->Reachability() : NetworkReachability::NotReachable) {
    case NetworkReachability::CarrierData:
        Debugger::LogDError("ReachableViaCarrierDataNetwork  当前使用的是移动网络，是否继续更新？");
        break;
    case NetworkReachability::LocalNetwork:
        Debugger::LogDError("ReachableViaLocalAreaNetwork  当前使用的是：WiFi，请放心更新！");
        break;
    case NetworkReachability::NotReachable: Debugger::LogDError("None  当前没有联网，请您先联网后再进行操作！"); break;
    }
    return false;
}

// The constant variant -----------------------------------------------------------------------------------------

int PlatformUtilEditor::GetHeight() {
    return Screen::WindowSize().y;
}

std::string PlatformUtilEditor::GetDeviceOSVerionAsString() {
    return VersionOf(OperatingSystemText());
}

void PlatformUtilEditor::SaveKeyChain(const std::string& key, const std::string& /*value*/) {
    Debugger::LogDWarningFormat("iOS SaveKeyChain {0}: {1}", key, std::string(LogMask::kMasked));
}

std::string PlatformUtilEditor::LoadKeyChain(const std::string& key) {
    Debugger::LogDWarningFormat("iOS LoadKeyChain Result. {0}: {1}", key, "null");
    return "";
}

// The facade -----------------------------------------------------------------------------------------------------

void PlatformUtil::UseVariant(Variant variant) {
    // Each facade call reads the variant afresh, so a switch takes effect with the very next call.
    State().variant = variant;
}

PlatformUtil::Variant PlatformUtil::CurrentVariant() {
    return State().variant;
}

std::int64_t& PlatformUtil::ShockTime() {
    // A reference into the run's state, so callers can assign to it. Setting it to 20 does not
    // change the buzz: `StartShock` still sends the constant 10 of `PlatformUtilAndroid`.
    return State().shockTime;
}

void PlatformUtil::Init() {
    // Under the Editor variant the initialized flag stays as it was.
    if (!Editor()) {
        PlatformUtilAndroid::Init();
    }
}

void PlatformUtil::StartShock() {
    if (!Editor()) {
        PlatformUtilAndroid::StartShock();
    }
}

void PlatformUtil::StartShock(const std::vector<std::int64_t>& pattern, int index) {
    if (!Editor()) {
        PlatformUtilAndroid::StartShock(pattern, index);
    }
}

void PlatformUtil::StopShock() {
    if (!Editor()) {
        PlatformUtilAndroid::StopShock();
    }
}

int PlatformUtil::GetSystemVolume() {
    return Editor() ? PlatformUtilEditor::GetSystemVolume() : PlatformUtilAndroid::GetSystemVolume();
}

std::string PlatformUtil::GetDeviceOSVerionAsString() {
    return Editor() ? PlatformUtilEditor::GetDeviceOSVerionAsString()
                    : PlatformUtilAndroid::GetDeviceOSVerionAsString();
}

bool PlatformUtil::GetNetworkPermissionState() {
    // The two variants differ in their default: Editor always grants, whereas Native without a
    // bridge says no.
    return Editor() ? PlatformUtilEditor::GetNetworkPermissionState() : PlatformUtilAndroid::AndroidNetworkState1();
}

bool PlatformUtil::NetworkOpenState() {
    // Needs no variant test, because the Editor version forwards to this same method.
    return PlatformUtilAndroid::NetworkOpenState();
}

void PlatformUtil::ShowOpenSorces() {
    // Under Native both steps end in `PlatformUtilAndroid::Init`; the second merely sets the same
    // flag again.
    Init();
    if (!Editor()) {
        PlatformUtilAndroid::ShowOpenSorces();
    }
}

bool PlatformUtil::CheckNotificationState() {
    return Editor() ? PlatformUtilEditor::CheckNotificationState() : PlatformUtilAndroid::CheckNotificationState();
}

void PlatformUtil::TryToNotificationSettings() {
    if (!Editor()) {
        PlatformUtilAndroid::ToNotificationSetting1();
    }
}

int PlatformUtil::GetHeight() {
    return Editor() ? PlatformUtilEditor::GetHeight() : PlatformUtilAndroid::GetHeight();
}

void PlatformUtil::SaveKeyChain(const std::string& key, const std::string& value) {
    if (Editor()) {
        PlatformUtilEditor::SaveKeyChain(key, value);
    }
}

std::string PlatformUtil::LoadKeyChain(const std::string& key) {
    return Editor() ? PlatformUtilEditor::LoadKeyChain(key) : "";
}

void PlatformUtil::NativeShare(const ShareUserDefineData* data) {
    if (!data) {
        // The only path on which the callback is not called or handed on, since without a record
        // there is none.
        return;
    }
    NativeBridge* native = Services().native.get();
    if (!native) {
        // The failure is reported before this method returns, so the caller must be ready for its
        // callback already during the call.
        data->callback(EShareResult::EShare_Failed, "");
        return;
    }
    native->Share({data->filePath, data->subject, data->text}, data->callback);
}

// Texts and ratings ----------------------------------------------------------------------------------------------

std::string OperatingSystemText() {
    // Joins system name and release, as in "Linux 6.1.0"; if the query fails, the text is empty,
    // and so are the level and version taken from it.
    utsname name{};
    if (uname(&name) != 0) {
        return "";
    }
    return std::string(name.sysname) + " " + name.release;
}

std::string ApiLevelOf(std::string_view systemText) {
    std::string lower(systemText);
    // `tolower` is undefined for negative values, so each byte passes through `unsigned char`. The
    // copy keeps its length, so a position found in it also fits the original text.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const auto at = lower.find("api-");
    if (at == std::string::npos) {
        return "";
    }
    // In "Android 13 / API-33" the match is at 13, so two characters from 17 on give "33". At the
    // end of the text `substr` gives what is left: "API-9" yields "9" and a bare "API-" yields
    // nothing.
    return std::string(systemText.substr(at + 4, 2));
}

std::string VersionOf(std::string_view systemText) {
    const auto digit =
        std::find_if(systemText.begin(), systemText.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
    // "Linux 6.1.0" gives "6.1.0". Without a digit the search stops at the end, and the empty
    // range makes an empty text.
    return std::string(digit, systemText.end());
}

namespace {

/// The first value of a "name : value" line of /proc/cpuinfo, empty when there is none.
std::string CpuInfoValue(std::string_view name) {
    // If the file cannot be opened, the loop body never runs and the result is empty.
    std::ifstream file("/proc/cpuinfo");
    for (std::string line; std::getline(file, line);) {
        // Compares only the start of the line, as the file may pad names before the colon. The
        // first match ends the search, so on a machine with several cores the value is the first
        // core's.
        if (line.starts_with(name)) {
            const auto colon = line.find(':');
            return colon == std::string::npos ? std::string() : std::string(Trim(line.substr(colon + 1)));
        }
    }
    return {};
}

} // namespace

std::string DevicePerformanceUtil::GetDeviceSystemInfo() {
    utsname name{};
    const bool named = uname(&name) == 0;
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    // Divides by the pages in a megabyte, which avoids a product of pages and page size that a
    // 32-bit `long` could not hold. With pages of 4096 bytes there are 256 to a megabyte, so
    // 2097152 pages give 8192. `sysconf` reports failure as -1, which becomes 0 here.
    const long memoryMb = pages > 0 && pageSize > 0 ? static_cast<long>(pages / (1024 * 1024 / pageSize)) : 0;
    const Renderer* renderer = Renderer::Get();
    // Before a renderer exists the graphics lines show the defaults of `GraphicsDeviceInfo`, so
    // the report can be made at any time.
    const GraphicsDeviceInfo graphics = renderer ? renderer->DeviceInfo() : GraphicsDeviceInfo{};
    // The lines appear in the order of this list. The labels are views, which is fine for string
    // literals but not for text built on the spot. The processor count may be 0, as the standard
    // library allows when it cannot tell. The host name and device id make the report specific to
    // one machine.
    const std::vector<std::pair<std::string_view, std::string>> lines = {
        {"Device name", named ? name.nodename : ""},
        {"Device model", named ? name.machine : ""},
        {"Device type", "Desktop"},
        {"Operating system", OperatingSystemText()},
        {"Device unique identifier", Preferences::DeviceId()},
        {"Processor type", CpuInfoValue("model name")},
        {"Processor count", std::to_string(std::thread::hardware_concurrency())},
        {"Processor frequency (MHz)", CpuInfoValue("cpu MHz")},
        {"System memory (MB)", std::to_string(memoryMb)},
        // OpenGL ES has no query for the graphics memory or a device number.
        {"Graphics memory (MB)", "0"},
        {"Graphics device id", "0"},
        {"Graphics device name", graphics.renderer},
        {"Graphics API type", "OpenGLES3"},
        {"Graphics vendor", graphics.vendor},
        {"Graphics vendor id", "0"},
        {"Graphics version", graphics.version},
        {"Multi-threaded rendering", "False"},
        {"Supported render targets", std::to_string(graphics.maxDrawBuffers)},
        {"Shader level", graphics.shadingLanguage},
    };
    std::string text = "Device information\n";
    for (const auto& [label, value] : lines) {
        text += fmt::format("{}: {}\n", label, value);
    }
    return text;
}

QualityLevelIndex DevicePerformanceUtil::GetQualityLevel(const DeviceFacts& facts) {
    // The figures are logged before any decision, so they appear even when the first test already
    // ends the rating.
    Debugger::LogD("CPU核心数:" + std::to_string(facts.processorCount));
    Debugger::LogD("显存:" + std::to_string(facts.graphicsMemory));
    Debugger::LogD("内存:" + std::to_string(facts.systemMemory));
    // Either condition alone settles it, however much memory there is: 4 cores with 16000 MB still
    // rate Low. Facts left at their defaults have 0 cores and end here too.
    if (facts.graphicsVendorId == 32902 || facts.processorCount <= 4) {
        return QualityLevelIndex::Low;
    }
    // The only way to High. With 6000 MB of graphics memory, 8000 MB of system memory gives High,
    // 7999 gives Medium and 3999 gives Low.
    if (facts.graphicsMemory >= 6000) {
        return facts.systemMemory >= 8000   ? QualityLevelIndex::High
               : facts.systemMemory >= 4000 ? QualityLevelIndex::Medium
                                            : QualityLevelIndex::Low;
    }
    if (facts.graphicsMemory < 2000) {
        return QualityLevelIndex::Low;
    }
    // Graphics memory from 2000 to 5999 MB ends here and reaches Medium at best: 5999 MB with
    // 16000 MB of system memory is still Medium.
    return facts.systemMemory >= 4000 ? QualityLevelIndex::Medium : QualityLevelIndex::Low;
}

} // namespace Velmora
