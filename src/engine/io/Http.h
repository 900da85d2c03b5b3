#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Enum.h"
#include "engine/scene/Routine.h"

namespace Velmora {

VELMORA_ENUM(Reachability, NotReachable, ViaCarrierData, ViaLocalAreaNetwork);

struct HttpRequest {
    std::string url;
    /// "GET", "POST" or "HEAD".
    std::string method = "GET";
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    /// For the whole exchange, from connecting to the last byte.
    float timeoutSeconds = 15;
};

struct HttpResponse {
    /// 0 when no answer came.
    int status = 0;
    std::string body;
    /// Why the request failed, for the log; empty when it succeeded.
    std::string error;

    /// A complete answer with a status from 200 to 299.
    bool IsOk() const { return error.empty(); }
};

/// A request on its way. Cancelling it, or letting its callback's owner be destroyed, means it never calls back.
class HttpCall {
public:
    struct State;

    HttpCall() = default;
    explicit HttpCall(std::weak_ptr<State> state) : state(std::move(state)) {}

    bool IsPending() const;
    void Cancel() const;

private:
    std::weak_ptr<State> state;
};

/// What a routine awaits for an answer: `const HttpResponse response = co_await Http::Fetch(request);`. A routine
/// that is stopped while it waits cancels the request. Make the request before the co_await: GCC 12 destroys a
/// braced temporary inside a co_await expression twice.
class HttpWait {
public:
    explicit HttpWait(HttpRequest request);
    HttpWait(HttpWait&&) = default;
    HttpWait(const HttpWait&) = delete;
    ~HttpWait();

    bool await_ready() const;
    void await_suspend(Routine::Frame waiting);
    HttpResponse await_resume();

private:
    struct Answer {
        bool isDone = false;
        HttpResponse response;
    };
    std::shared_ptr<Answer> answer;
    HttpCall call;
};

/// HTTP and HTTPS in the background, answered on the main thread. Certificates are always verified. Every request
/// calls back exactly once, in the Deliver phase of a later frame, with a failure when it was refused, timed out, cut
/// short or answered outside 200-299; an empty address fails without trying. A callback whose owner is gone is
/// skipped, and the request is dropped as soon as that is seen.
namespace Http {

HttpCall Send(HttpRequest request, Action<const HttpResponse&> done);
HttpCall Get(std::string url, Action<const HttpResponse&> done, float timeoutSeconds = 15);
HttpCall Post(std::string url, std::string body, std::string contentType, Action<const HttpResponse&> done,
              float timeoutSeconds = 15);
inline HttpWait Fetch(HttpRequest request) {
    return HttpWait(std::move(request));
}

/// Requests that were sent and have not yet called back or been dropped. The playtest driver keeps to the real pace
/// while there are any.
int InFlight();

/// Whether this machine has a network besides the loopback. A desktop never reports carrier data.
Reachability Reachable();

/// Percent-encodes everything but letters, digits and "-_.~", for a query's names and values.
std::string Escape(std::string_view text);

} // namespace Http

} // namespace Velmora
