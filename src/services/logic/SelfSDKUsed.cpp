#include "services/logic/SelfSDKUsed.h"

#include <nlohmann/json.hpp>

#include "engine/core/Settings.h"
#include "engine/io/Http.h"
#include "services/logic/DeviceText.h"

namespace Velmora {

namespace {

using Android = PlatformUtilAndroid;

} // namespace

void SelfSDKUsed::StartShock() {
    ShowOpenSorces();
    const Json level = Android::Call(kNativeTool, "GetAndroidVersion");
    if (level.is_number() && level.get<int>() > 25) {
        Android::Call(kNativeTool, "CreateOneShot", {Android::kActivity, ShockTime, power});
    } else {
        Android::Call(kNativeTool, "StartShock", {Android::kActivity, Android::Pattern({10, ShockTime}), -1});
    }
}

void SelfSDKUsed::StartShock(const std::vector<std::int64_t>& pattern, int index) {
    Android::Call(kNativeTool, "StartShock", {Android::kActivity, Android::Pattern(pattern), index});
}

void SelfSDKUsed::StopShock() {
    Android::Call(kNativeTool, "StopShock", {Android::kActivity});
}

bool SelfSDKUsed::AndroidNetworkState1() {
    return Android::AsBool(Android::Call(kMyNativeTool, "isNetworkConnected", {Android::kActivity}));
}

bool SelfSDKUsed::AndroidNetworkState0() {
    return Android::AsBool(Android::Call(kMyNativeTool, "GetNetworkState", {Android::kActivity}));
}

bool SelfSDKUsed::CheckNotificationState() {
    return Android::AsBool(Android::Call(kMyNativeTool, "IsNotificationEnable", {Android::kActivity}));
}

void SelfSDKUsed::ToNotificationSetting1() {
    Android::Call(kMyNativeTool, "OpenPush", {Android::kActivity});
}

void SelfSDKUsed::ToNotificationSetting0() {
    Android::Call(kMyNativeTool, "ToNotificationSetting", {Android::kActivity});
}

void SelfSDKUsed::ShowTermsAlertDialog(const std::string& title, const std::string& message, const std::string& label0,
                                       const std::string& label1, const std::string& label2, const std::string& url0,
                                       const std::string& url1) {
    Android::Call(kSelfAlertDialog, "OpenAlertDialogForHtml",
                  {title, message, label0, label1, label2, url0, url1, "_NativeMessageTarget"});
}

void SelfSDKUsed::CloseTermsAlertDialog() {
    Android::Call(kSelfAlertDialog, "CloseAllAlertDialog");
}

int SelfSDKUsed::GetHeight() {
    const Json height = Android::CallWithoutInit(kScreenInfo, "getScreentHeight");
    return height.is_number() ? height.get<int>() : 0;
}

int SelfSDKUsed::GetNotificationPermissionState() {
    Android::Init();
    return 0;
}

int SelfSDKUsed::CompareVersion(const std::string& value0, const std::string& value1) {
    return Velmora::CompareVersion(value0, value1);
}

Routine SelfSDKUsed::CheckInternetConnection(Action<bool> callback) {
    HttpRequest request{.url = Settings::Text("serverUrl"), .method = "HEAD", .timeoutSeconds = 5};
    const HttpResponse response = co_await Http::Fetch(std::move(request));
    if (callback) {
        callback(response.IsOk() && response.status == 200);
    }
}

} // namespace Velmora
