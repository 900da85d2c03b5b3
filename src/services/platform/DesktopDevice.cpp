/*
 * Answers the app's native helper calls, opens links and runs the customer chat on the desktop,
 * with the calls written to the shared journal. Steering settings can force an answer, such as no
 * network or a chat that fails to start. Native calls, reachability and links are answered within
 * the call, while sharing and the start of the chat answer through the frame loop. A conversation
 * counts as open from just before its card is shown until the card's result comes back.
 */
#include <spawn.h>
#include <sys/wait.h>

#include <thread>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/scene/FrameLoop.h"
#include "services/logic/CustomerChat.h"
#include "services/logic/NativeBridge.h"
#include "services/logic/UrlOpener.h"
#include "services/platform/DesktopContext.h"

namespace Velmora {

namespace {

/// The desktop's answers to the app's native helper classes, each call journalled. The network counts as a local
/// network unless steered otherwise, even on a machine that is offline, since buying needs it.
class DesktopNativeBridge final : public NativeBridge, public Object {
public:
    explicit DesktopNativeBridge(std::shared_ptr<DesktopContext> context) : context(std::move(context)) {}

    // The answer is worked out first, so that one journal line can hold both the call and its
    // result. The arguments are journalled but play no part in the answer. An unknown method
    // returns null just like a known one with nothing to say; the error log tells them apart.
    Json CallStatic(const std::string& className, const std::string& method, const Json& arguments) override {
        Json result = Answer(className, method);
        context->journal.Write("native", "call",
                               {{"class", className}, {"method", method}, {"args", arguments}, {"result", result}});
        return result;
    }

    NetworkReachability Reachability() override {
        const std::string network = SteeredText(Settings(), "network", "local");
        // Only "none" and "carrier" are special. Any other text, a misspelt one included, counts
        // as the local network, and the journal shows the text as it was steered.
        const auto reachability = network == "none"      ? NetworkReachability::NotReachable
                                  : network == "carrier" ? NetworkReachability::CarrierData
                                                         : NetworkReachability::LocalNetwork;
        context->journal.Write("native", "reachability", {{"network", network}});
        return reachability;
    }

    // A constant reading, so code that looks for movement between two calls finds none.
    Acceleration DeviceAcceleration() override { return {0, -1, 0}; }

    // The outcome is fixed: done gets a failure with an empty text on the next frame. A caller
    // must not take the return of this call as the end of the share.
    void Share(const ShareRequest& request, Action<EShareResult, std::string> done) override {
        context->journal.Write("native", "share",
                               {{"file", request.filePath}, {"subject", request.subject}, {"text", request.text}});
        FrameLoop::Get().Post({this, [this, done] {
                                   context->journal.Write("native", "share_result", {{"result", "failed"}});
                                   done(EShareResult::EShare_Failed, "");
                               }});
    }

private:
    Json Settings() const { return context->steering.Section("native"); }

    // Names are matched exactly, so respelling one here, even "getScreentHeight", would send calls
    // by the old name to the error at the end. The JSON type is part of the answer: a whole
    // number, a bool, a text or null, depending on the method.
    Json Answer(const std::string& className, const std::string& method) {
        if (className == NativeClasses::kUtils) {
            if (method == "GetAndroidVersion") {
                return static_cast<int>(SteeredNumber(Settings(), "androidVersion", 33));
            }
            if (method == "isNetworkConnected" || method == "GetNetworkState") {
                // Reads the same setting with the same default as Reachability(), so the two
                // agree: "none" gives false here and NotReachable there, "carrier" gives true and
                // CarrierData.
                return SteeredText(Settings(), "network", "local") != "none";
            }
            if (method == "IsNotificationEnable0") {
                return SteeredBool(Settings(), "notificationsEnabled", true);
            }
            if (method == "GetAndroidId") {
                return context->StoredId("androidId");
            }
            // Known methods with no result to give. Listing them returns null without the error
            // that an unknown name logs.
            if (method == "CreateOneShot" || method == "StartShock" || method == "StopShock" || method == "OpenPush" ||
                method == "ToNotificationSetting") {
                return nullptr;
            }
        } else if (className == "currentActivity" && method == "getSystemService") {
            return nullptr;
        } else if (className == "audio" && (method == "getStreamVolume" || method == "getStreamMaxVolume")) {
            // Volume and maximum share the default of 15, so without steering the stream reads as
            // full, 15 of 15. The cast drops a fraction: a steered 7.9 is reported as 7.
            return static_cast<int>(
                SteeredNumber(Settings(), method == "getStreamVolume" ? "volume" : "maxVolume", 15));
        } else if (className == NativeClasses::kScreenInfo && method == "getScreentHeight") {
            return context->DrawableHeight();
        } else if (className == NativeClasses::kInfoDialog &&
                   (method == "OpenAlertDialogForHtml" || method == "CloseAllAlertDialog")) {
            return nullptr;
        }
        // A known class with an unknown method ends here too, because the branches above return
        // only for the methods they name.
        Log::Error("No native method " + className + "." + method + " on the desktop");
        return nullptr;
    }

    std::shared_ptr<DesktopContext> context;
};

/// Journals each link and, when asked to, hands it to the desktop's opener without a shell between.
class DesktopOpener final : public UrlOpener {
public:
    explicit DesktopOpener(std::shared_ptr<DesktopContext> context) : context(std::move(context)) {}

    // True means the link was accepted, not that a page came up: with useDesktopOpener off it is
    // only journalled. The check comes first, so Launch sees no link that IsOpenableUrl turned
    // down.
    bool Open(const std::string& url) override {
        if (!IsOpenableUrl(url)) {
            context->journal.Write("opener", "refused", {{"url", url}});
            return false;
        }
        context->journal.Write("opener", "open", {{"url", url}});
        if (context->options.useDesktopOpener) {
            Launch(url);
        }
        return true;
    }

private:
    static void Launch(const std::string& url) {
        std::string program = "xdg-open";
        std::string argument = url;
        // The argument list takes writable char pointers and must end with nullptr, hence the
        // local copies of both strings. The link travels as one argument, so a "&" or a space in
        // it has no special meaning on the way.
        char* argv[] = {program.data(), argument.data(), nullptr};
        pid_t child = 0;
        // The result is an error number, 0 for success, and child is usable only in that case.
        // That is why the waiting thread starts after this check; it holds the id by value, since
        // this function returns before the opener is done.
        if (posix_spawnp(&child, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
            Log::Warning("No desktop opener for links");
            return;
        }
        // The opener may take its time to hand over; reap it aside, so that it neither blocks a frame nor stays a
        // zombie.
        std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    }

    std::shared_ptr<DesktopContext> context;
};

/// The desktop chat: it starts on the next frame, and its conversation is a card whose sent lines are journalled.
/// Nobody answers them.
class DesktopCustomerService final : public CustomerChat, public Object {
public:
    explicit DesktopCustomerService(std::shared_ptr<DesktopContext> context) : context(std::move(context)) {}

    // The caller hears on the next frame whether the chat is up; it fails only when the steering
    // sets "fail". Nothing here makes ShowConversation wait for that answer.
    void Start(const CustomerChatSetup& setup, const Json& user, Action<bool, std::string> started) override {
        Journal("start", {{"appId", setup.appId}, {"domain", setup.domain}, {"user", user}});
        FrameLoop::Get().Post({this, [this, started] {
                                   const bool ok = !SteeredBool(Settings(), "fail", false);
                                   Journal("started", {{"ok", ok}});
                                   started(ok, ok ? "started" : "the chat could not start");
                               }});
    }

    void UpdateUser(const Json& user) override { Journal("update_user", {{"user", user}}); }

    void ShowConversation(const std::string& entranceId, const std::string& welcome) override {
        Journal("show_conversation", {{"entrance", entranceId}});
        // A second request while the card is up is journalled and then dropped, its welcome text
        // with it, so one conversation is open at a time.
        if (open) {
            return;
        }
        // Set before Show, so that the callback's false is the last word even if a result should
        // come back within that call.
        open = true;
        CardRequest card{CardKind::Chat, "Customer service"};
        card.lines = {welcome, "Messages stay on this computer."};
        card.buttons = {"send", "close"};
        card.preset = SteeredText(Settings(), "outcome", "close");
        // The sent lines reach the journal when the card gives its result, ahead of
        // "conversation_closed". The entrance id is captured by value, because the caller's string
        // may be gone by then.
        context->cards->Show(card, {this, [this, entranceId](const CardResult& result) {
                                        for (const auto& line : result.sent) {
                                            Journal("send", {{"text", line}, {"code", entranceId}});
                                        }
                                        open = false;
                                        Journal("conversation_closed", Json::object());
                                    }});
    }

    bool IsConversationOpen() const override { return open; }

private:
    Json Settings() const { return context->steering.Section("customerService"); }
    void Journal(const std::string& op, const Json& args) { context->journal.Write("customer_service", op, args); }

    std::shared_ptr<DesktopContext> context;
    bool open = false;
};

} // namespace

std::unique_ptr<NativeBridge> MakeDesktopNativeBridge(std::shared_ptr<DesktopContext> context) {
    return std::make_unique<DesktopNativeBridge>(std::move(context));
}

std::unique_ptr<UrlOpener> MakeDesktopOpener(std::shared_ptr<DesktopContext> context) {
    return std::make_unique<DesktopOpener>(std::move(context));
}

std::unique_ptr<CustomerChat> MakeDesktopCustomerService(std::shared_ptr<DesktopContext> context) {
    return std::make_unique<DesktopCustomerService>(std::move(context));
}

} // namespace Velmora
