/*
 * Builds, posts and unwraps the game server's messages. `SendPost` wraps the payload in the common
 * segment and the envelope, and hands the text to the HTTP layer; the response goes to
 * `ResponseHandle`, which peels the envelope, decrypts if told to, and calls back with a document,
 * an error text or both. The encryption flag, the encrypter and the segment provider are shared by
 * all requests of a run, so they need to be set before the first one.
 */
#include "data/network/TvNetwork.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "data/app/AppServiceController.h"
#include "data/network/LogMask.h"
#include "engine/core/PerRun.h"
#include "engine/core/Settings.h"
#include "engine/io/Http.h"
#include "framework/BuildSettings.h"
#include "utils/Debugger.h"
#include "utils/ToolString.h"
#include "utils/scene/TimeUpdateMgr.h"

namespace Velmora {
namespace {

// `logImplementer` is a plain pointer that is not owned here: the provider must outlive the
// requests built with it, or be reset to null. The encrypter is owned.
struct NetworkState {
    bool isEncrypted = true;
    std::unique_ptr<Encrypter> encrypter;
    ILogEventCommonSegment* logImplementer = nullptr;
};

NetworkState& State() {
    return PerRun<NetworkState>();
}

// A string gives its bare characters and other values their JSON text, so an error of 5 reads "5"
// and an error of "full" reads full without quotes.
std::string TextOf(const Json& value) {
    return value.is_string() ? value.get<std::string>() : value.dump();
}

} // namespace

void TvNetwork::SetIsEncrypt(bool pIsEncrypted) {
    State().isEncrypted = pIsEncrypted;
}

bool TvNetwork::IsEncrypt() {
    return State().isEncrypted;
}

void TvNetwork::SetCommonSegment(ILogEventCommonSegment* logEventCommonSeg) {
    State().logImplementer = logEventCommonSeg;
}

const Encrypter& TvNetwork::GetEncrypter() {
    NetworkState& state = State();
    // Created on first use, so the key setting is read then, and a later change of the setting
    // does not reach the existing encrypter.
    if (!state.encrypter) {
        state.encrypter = std::make_unique<Encrypter>(Settings::Text("transportKey"));
    }
    return *state.encrypter;
}

void TvNetwork::InitNetwork() {
    Debugger::LogDWarning("initNetwork ");
}

void TvNetwork::HandleError(std::string_view errorInfo) {
    Debugger::LogError(kLogTag, std::string("NetWork ERROR:") + std::string(errorInfo));
}

void TvNetwork::FillProcotoWithCommonSegmentData(Json& content, std::string_view targetUrl) {
    // A registered provider replaces the default segment entirely; the fields below are not added
    // to what it writes.
    if (ILogEventCommonSegment* provider = State().logImplementer) {
        provider->FillCommonSegment(content, targetUrl);
        return;
    }
    // Without a current service the ids become empty texts and the version 0, so a request can
    // still be built.
    const AppServiceController* service = AppServiceController::Current();
    content["userId"] = service ? service->GetAppServiceData().userID : std::string();
    content["session"] = service ? service->SessionId() : std::string();
    content["clientId"] = AppServiceController::GetDeviceID();
    content["gameVersion"] = service ? service->InstallVersion() : 0;
    content["deployPlatform"] = EnumName(BuildSettings::GetDistChannel());
}

JsonDocument TvNetwork::FillCommonProcotolData(const JsonDocument& data, std::string_view targetUrl) {
    Json content = Json::object();
    FillProcotoWithCommonSegmentData(content, targetUrl);
    // Set after the segment, so the payload wins if a provider has written a member named "data".
    content["data"] = data.Reader().Value();
    const std::string contentText = content.dump(-1, ' ', false, Json::error_handler_t::replace);
    Debugger::LogFormat(kLogTag, "requestContentNode: {0}\n------------over---------", LogMask::MaskedText(content));

    const bool isDebug = BuildSettings::IsDebug();
    JsonDocument envelope;
    Json& object = envelope.Writer().Value();
    object = Json::object();
    object["apiVersion"] = kApiVersion;
    object["debug"] = isDebug ? 1 : 0;
    // The text was dumped before this point because the debug branch moves the object away. A
    // debug build sends the content as readable JSON.
    if (isDebug) {
        object["content"] = std::move(content);
    } else {
        object["content"] = GetEncrypter().DESEncrypt(ToolString::RemoveSpace(contentText));
    }
    return envelope;
}

std::string TvNetwork::MakeEncodedData(const JsonDocument& data, std::string_view url) {
    return FillCommonProcotolData(data, url).ToText();
}

void TvNetwork::SendPost(std::string url, const JsonDocument& data, Callback callbackAction) {
    HttpRequest request;
    // The body is built before the address is moved into the request, since the segment provider
    // still needs to read it.
    request.body = MakeEncodedData(data, url);
    request.url = std::move(url);
    request.method = "POST";
    request.headers = {{"Content-Type", "application/json;charset=utf-8"}};
    request.timeoutSeconds = kTimeoutSeconds;
    // The routine host owns the answer, so a request still out when the run ends calls nobody.
    Component& host = RoutineStarter::Host();
    Http::Send(std::move(request), {&host, [callbackAction](const HttpResponse& response) {
                                        if (!response.IsOk()) {
                                            HandleError(response.error);
                                            callbackAction(nullptr, response.error);
                                            return;
                                        }
                                        ResponseHandle(response.body, callbackAction);
                                    }});
}

void TvNetwork::Send(std::string_view protocal, const JsonDocument& data, Callback callback) {
    const std::string base = Settings::Text("testServerUrl");
    // An empty base gives an empty address instead of a bare path.
    SendPost(base.empty() ? std::string() : base + "/api/" + std::string(protocal), data, std::move(callback));
}

void TvNetwork::ResponseHandle(std::string_view responseStr, const Callback& responseAction) {
    // Every answer calls back once: an answer that cannot be read is a failure the caller can act on.
    bool isAnswered = false;
    const auto answer = [&](const JsonDocument* document, const std::string& errorText) {
        isAnswered = true;
        responseAction(document, errorText);
    };
    try {
        const Json envelope = Json::parse(responseStr);
        // Answers of 20 bytes or fewer, such as "{}", are not worth a log line and are left out.
        if (responseStr.size() > 20) {
            Debugger::LogFormat(kLogTag, "responseContentNode: {0}\n------------over---------",
                                LogMask::MaskedText(envelope));
        }
        // The exact text "{}" counts as success with an empty object. Other envelopes without
        // content end in a null document below.
        if (responseStr == "{}") {
            const JsonDocument empty(Json::object());
            answer(&empty, "");
            return;
        }
        if (!envelope.is_object()) {
            throw std::runtime_error("the answer is not an object");
        }
        std::string errorText;
        const auto content = envelope.find("content");
        if (content == envelope.end()) {
            HandleError("Receive Response => NULL");
        }
        if (const auto error = envelope.find("error"); error != envelope.end()) {
            errorText = TextOf(*error);
            HandleError(errorText);
        }
        // A null document comes with a reason: {"error":"full"} calls back with "full", and
        // {"content":""} with "the answer has no content".
        if (content == envelope.end() || content->is_null() || TextOf(*content).empty()) {
            answer(nullptr, errorText.empty() ? std::string("the answer has no content") : errorText);
            return;
        }
        // Content sent as an object is turned back into text, so plain and encrypted answers share
        // the parsing below.
        std::string answerText = TextOf(*content);
        // Decryption follows the flag set through `SetIsEncrypt`, whereas the request side goes by
        // the build's debug state.
        if (IsEncrypt()) {
            std::optional<std::string> decrypted = GetEncrypter().DESDecrypt(answerText);
            if (!decrypted) {
                throw std::runtime_error("the content does not decrypt");
            }
            answerText = std::move(*decrypted);
        }
        const JsonDocument document = JsonDocument::Parse(answerText);
        if (!document.Reader().IsObject()) {
            throw std::runtime_error("the content is not an object");
        }
        // An error inside the content replaces the envelope's error text. The document is passed
        // on as well, so callers must look at the error text even when the document is not null.
        if (const auto error = document.Reader().Value().find("error"); error != document.Reader().Value().end()) {
            errorText = TextOf(*error);
            HandleError(errorText);
        }
        answer(&document, errorText);
    } catch (const std::exception& failure) {
        Debugger::LogWarning(kLogTag, std::string("Exception in ResponseHandle: ") + failure.what());
        // An exception thrown by the callback itself also lands here; the flag, set before the
        // call, keeps it from being called a second time.
        if (!isAnswered) {
            responseAction(nullptr, std::string("the answer cannot be read: ") + failure.what());
        }
    }
}

} // namespace Velmora
