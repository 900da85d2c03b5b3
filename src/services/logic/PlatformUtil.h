#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Enum.h"
#include "engine/core/Json.h"
#include "services/logic/NativeBridge.h"

namespace Velmora {

VELMORA_ENUM(QualityLevelIndex, VeryLow = 0, Low = 1, Medium = 2, High = 3);
enum class IdfaAuthorState : int {
    None = -1,
    ATTrackingManagerAuthorizationStatusNotDetermined = 0,
    ATTrackingManagerAuthorizationStatusRestricted = 1,
    ATTrackingManagerAuthorizationStatusDenied = 2,
    ATTrackingManagerAuthorizationStatusAuthorized = 3,
};

/// The native call record of a share: what goes on the sheet and who hears how it went.
struct ShareUserDefineData {
    std::string filePath;
    std::string subject;
    std::string text;
    Action<EShareResult, std::string> callback;
};

/// The device calls made through the app's own native classes, by class and static method name. Each
/// operation starts the bridge first; the activity is the one the bridge stands for, passed by name.
class PlatformUtilAndroid {
public:
    static constexpr std::int64_t ShockTime = 10;
    static constexpr int power = 100;
    static constexpr int STREAM_VOICE_CALL = 0, STREAM_SYSTEM = 1, STREAM_RING = 2, STREAM_MUSIC = 3, STREAM_ALARM = 4,
                         STREAM_NOTIFICATION = 5, STREAM_DTMF = 8;
    static constexpr const char* currentVolume = "getStreamVolume";
    static constexpr const char* maxVolume = "getStreamMaxVolume";
    /// The class name under which calls on the activity itself go to the bridge.
    static constexpr const char* kActivity = "currentActivity";
    static constexpr const char* kAudioService = "audio";
    static constexpr const char* CPShow = "";
    static constexpr const char* CPClick = "";

    /// Once; later calls return at once.
    static void Init();
    static bool IsInitialized();
    static void ShowOpenSorces() { Init(); }

    /// A one-shot buzz from API level 26 on, a short pattern below it.
    static void StartShock();
    static void StartShock(const std::vector<std::int64_t>& pattern, int index);
    static void StopShock();
    /// The music volume in percent, 0 when the device reports no steps.
    static int GetSystemVolume();
    /// The API level: the two characters after the first "api-" of the system text.
    static std::string GetDeviceOSVerionAsString();
    static bool AndroidNetworkState1();
    static bool AndroidNetworkState0();
    static bool CheckNotificationState();
    static void ToNotificationSetting1();
    static void ToNotificationSetting0();
    static int GetHeight();
    static void ShowTermsAlertDialog(const std::string& title, const std::string& message, const std::string& label0,
                                     const std::string& label1, const std::string& label2, const std::string& url0,
                                     const std::string& url1);
    static void CloseTermsAlertDialog();
    /// Logs the kind of connection as an error line and answers false whatever it is.
    static bool NetworkOpenState();

private:
    friend class SelfSDKUsed;
    static Json Call(const std::string& className, const std::string& method);
    static Json Call(const std::string& className, const std::string& method, std::vector<Json> arguments);
    static Json CallWithoutInit(const std::string& className, const std::string& method);
    static Json CallWithoutInit(const std::string& className, const std::string& method, std::vector<Json> arguments);
    static bool AsBool(const Json& answer);
    /// A vibration pattern as the native side takes it.
    static Json Pattern(const std::vector<std::int64_t>& pattern);
};

/// The variant for a machine without the native classes: constant answers, nothing native touched, nothing shown.
class PlatformUtilEditor {
public:
    static constexpr std::int64_t ShockTime = 10;
    static constexpr int power = 100;
    static constexpr const char* CPShow = "";
    static constexpr const char* CPClick = "";

    static int GetSystemVolume() { return 0; }
    static bool CheckReviewInApp() { return false; }
    static bool GetNetworkPermissionState() { return true; }
    static bool IsNetworkReachable() { return true; }
    static bool IsExistNetwork() { return true; }
    static int GetNotificationPermissionState() { return 0; }
    static bool CheckNotificationState() { return false; }
    /// The drawable height of the screen.
    static int GetHeight();
    static bool NetworkOpenState() { return PlatformUtilAndroid::NetworkOpenState(); }
    /// The system text from its first digit on.
    static std::string GetDeviceOSVerionAsString();
    /// Logs the key only; the value never reaches a log.
    static void SaveKeyChain(const std::string& key, const std::string& value);
    static std::string LoadKeyChain(const std::string& key);
};

/// The one way the game asks the device for a buzz, the network, the notification switch and the screen height.
/// It goes to the native classes by default, as on the phone, or to the constant variant when told so.
class PlatformUtil {
public:
    enum class Variant { Native, Editor };
    static void UseVariant(Variant variant);
    static Variant CurrentVariant();

    /// The vibration length that the debug ball physics reads and writes; the native buzz keeps its own.
    static std::int64_t& ShockTime();

    static void Init();
    static void StartShock();
    static void StartShock(const std::vector<std::int64_t>& pattern, int index);
    static void StopShock();
    static int GetSystemVolume();
    static std::string GetDeviceOSVerionAsString();
    static bool GetNetworkPermissionState();
    static bool NetworkOpenState();
    static bool IsNetworkReachable() { return true; }
    static bool IsExistNetwork() { return true; }
    static void TryToNetworkSettings() {}
    static bool CheckReviewInApp() { return false; }
    static void ShowInAppReview() {}
    static void ShowOpenSorces();
    static int GetNotificationPermissionState() { return 0; }
    static bool CheckNotificationState();
    static void TryToNotificationSettings();
    static int GetHeight();
    static void SaveKeyChain(const std::string& key, const std::string& value);
    static void DeleteKeyChain(const std::string& /*key*/, const std::string& /*value*/) {}
    static void ClearKeyChain() {}
    static std::string LoadKeyChain(const std::string& key);
    /// Nothing happens without a record; otherwise the callback hears the sheet's answer, or a failure.
    static void NativeShare(const ShareUserDefineData* data);
};

/// The text of the operating system, as the engine reports it ("Linux 6.1.0 ...").
std::string OperatingSystemText();
/// The two characters after the first "api-", in any case; empty when there is none.
std::string ApiLevelOf(std::string_view systemText);
/// From the first digit on; empty when there is none.
std::string VersionOf(std::string_view systemText);

/// What rates a device: its graphics vendor, its processor cores, and its graphics and system memory in megabytes.
struct DeviceFacts {
    int graphicsVendorId = 0;
    int processorCount = 0;
    int graphicsMemory = 0;
    int systemMemory = 0;
};

/// Rates a device for the quality the game can afford on it, logging the figures it went by.
class DevicePerformanceUtil {
public:
    static QualityLevelIndex GetQualityLevel(const DeviceFacts& facts);
    /// The device, its processor, its memory and its graphics, one labelled line each under a heading.
    static std::string GetDeviceSystemInfo();
};

} // namespace Velmora
