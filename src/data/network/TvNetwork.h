#pragma once

#include <string>
#include <string_view>

#include "engine/core/Callback.h"
#include "engine/core/Json.h"
#include "utils/Encrypter.h"

namespace Velmora {

/// Fills the segment that every request's content begins with: who the player is and on what device.
class ILogEventCommonSegment {
public:
    virtual ~ILogEventCommonSegment() = default;
    virtual void FillCommonSegment(Json& content, std::string_view url) = 0;
};

/// The transport of the game server's protocol. A request's payload goes into the content with the common segment
/// before it, and the content into the envelope {"apiVersion": 3, "debug": 0 or 1, "content"}; a release build
/// sends the content as Base64 of its DES encryption under the setting "transportKey". The envelope is posted in the
/// background and the answer unwrapped the same way on the main thread. Logs mask the session and secret values.
class TvNetwork {
public:
    /// The answer object, or null after a transport failure or an answer that cannot be read (empty, undecryptable,
    /// unparseable), and the error text ("" when there was none). Every request calls back once.
    using Callback = Action<const JsonDocument*, const std::string&>;

    static constexpr int kApiVersion = 3;
    static constexpr float kTimeoutSeconds = 90;
    static constexpr std::string_view kLogTag = "bilog";

    static void SendPost(std::string url, const JsonDocument& data, Callback callbackAction);
    /// Posts to the test server of the setting "testServerUrl", followed by "/api/" and the path word. Without that
    /// setting the request fails at once.
    static void Send(std::string_view protocal, const JsonDocument& data, Callback callback);
    static std::string MakeEncodedData(const JsonDocument& data, std::string_view url);
    static JsonDocument FillCommonProcotolData(const JsonDocument& data, std::string_view targetUrl);
    static void FillProcotoWithCommonSegmentData(Json& content, std::string_view targetUrl);
    static void ResponseHandle(std::string_view responseStr, const Callback& responseAction);
    static void HandleError(std::string_view errorInfo);
    static void InitNetwork();

    static void SetIsEncrypt(bool pIsEncrypted);
    static bool IsEncrypt();
    static void SetCommonSegment(ILogEventCommonSegment* logEventCommonSeg);
    static const Encrypter& GetEncrypter();
};

} // namespace Velmora
