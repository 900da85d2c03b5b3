#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/scene/Routine.h"
#include "services/logic/PlatformUtil.h"

namespace Velmora {

/// The older bridge to the app's native tools: the same buzz, network, notification and dialog calls as
/// `PlatformUtilAndroid`, made on the tool library's own classes, and the phone questions a desktop answers with
/// constants. Nothing in the game goes through it; `PlatformUtil` is the way in.
class SelfSDKUsed {
public:
    static constexpr std::int64_t ShockTime = 10;
    static constexpr int power = 100;
    static constexpr const char* kNativeTool = "com.qev.nativetoollibrary.NativeTool";
    static constexpr const char* kMyNativeTool = "com.qev.mynativetool.MyNativeTool";
    static constexpr const char* kSelfAlertDialog = "com.qev.mynativetool.SelfAlertDialog";
    static constexpr const char* kScreenInfo = "com.example.myjar.ScreenInfo";

    static void StartShock();
    static void StartShock(const std::vector<std::int64_t>& pattern, int index);
    static void StopShock();
    static bool GetNetworkPermissionState() { return AndroidNetworkState1(); }
    static bool AndroidNetworkState1();
    static bool AndroidNetworkState0();
    static bool CheckNotificationState();
    static void TryToNotificationSettings() { ToNotificationSetting1(); }
    static void ToNotificationSetting1();
    static void ToNotificationSetting0();
    static void ShowTermsAlertDialog(const std::string& title, const std::string& message, const std::string& label0,
                                     const std::string& label1, const std::string& label2, const std::string& url0,
                                     const std::string& url1);
    static void CloseTermsAlertDialog();
    /// Asked without starting the bridge first.
    static int GetHeight();
    static int GetAndroidSystemVolume() { return PlatformUtilAndroid::GetSystemVolume(); }
    static int GetiOSSystemVolume() { return -2; }
    static std::string GetDeviceOSVerionAsString() { return PlatformUtilAndroid::GetDeviceOSVerionAsString(); }
    static bool NetworkOpenState() { return PlatformUtilAndroid::NetworkOpenState(); }
    static bool IsNetworkReachable() { return true; }
    static bool IsExistNetwork() { return true; }
    static void TryToNetworkSettings() {}
    static bool CheckReviewInApp() { return false; }
    static void ShowInAppReview() {}
    static void ShowOpenSorces() { PlatformUtilAndroid::ShowOpenSorces(); }
    static int GetNotificationPermissionState();
    static void SaveKeyChain(const std::string& key, const std::string& value) {
        PlatformUtilEditor::SaveKeyChain(key, value);
    }
    static std::string LoadKeyChain(const std::string& key) { return PlatformUtilEditor::LoadKeyChain(key); }
    static void DeleteKeyChain(const std::string& /*key*/, const std::string& /*value*/) {}
    static void ClearKeyChain() {}
    static bool DevicesMoreThanIphone6s() { return false; }
    static bool IosVersionMoreThan9() { return false; }
    static IdfaAuthorState GetIdfaAuthorState() { return IdfaAuthorState::None; }
    static void RequestIdfaAuthor() {}
    /// The social platform's advertiser-tracking switch, which a desktop always allows.
    static bool SetAdvertiserTrackingEnabled(bool /*enabled*/) { return true; }
    static int CompareVersion(const std::string& value0, const std::string& value1);
    /// Asks the game's server with a HEAD request (5 s at most) and tells whether it answered 200. With no server
    /// address set it answers false at once: the game reaches nowhere else.
    static Routine CheckInternetConnection(Action<bool> callback);
};

} // namespace Velmora
