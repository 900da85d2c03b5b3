/*
 * Runs requests through one curl multi handle on a background thread and answers them on the main
 * thread. Send wraps a request in a shared State and queues it; the transfer thread picks it up,
 * drives it to its end and posts the response to the frame loop, where Deliver calls back.
 * Cancelling goes the other way, by an atomic flag and a wake-up. Callbacks are touched on the
 * main thread only, and HttpWait builds on Send to let a routine wait for the answer.
 */
#include "engine/io/Http.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>
#include <thread>

#include <curl/curl.h>
#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/scene/FrameLoop.h"

namespace Velmora {

/// One request, shared by the main thread and the transfer thread.
struct HttpCall::State {
    HttpRequest request;
    /// Set by either thread; the transfer thread drops the request when it sees it.
    std::atomic<bool> isCancelled = false;

    // Main thread only.
    Action<const HttpResponse&> done;
    /// A callback with an owner is watched, so that a request for a destroyed object ends early.
    bool isWatched = false;
    // Set once the call is answered, cancelled or orphaned. It keeps the callback from running
    // twice and lets DropOrphans forget the call.
    bool isFinished = false;
};

namespace {

using Call = std::shared_ptr<HttpCall::State>;

/// The transfer thread and what it shares with the main thread. Made on the first request of a run, it ends with the
/// run, dropping whatever is still under way.
class HttpClient {
public:
    HttpClient() : shared(std::make_shared<Shared>()) {
        static std::once_flag globalInit;
        // Clients come and go with runs, but curl's global set-up is needed once in a process,
        // before other curl calls.
        std::call_once(globalInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
        shared->loop = &FrameLoop::Get();
        shared->multi = curl_multi_init();
        // The subscription holds the shared part weakly: once the client is gone it does nothing,
        // rather than waking a multi handle that was already freed.
        FrameLoop::Get().On(Phase::Deliver, [weak = std::weak_ptr(shared)] {
            if (const auto alive = weak.lock()) {
                DropOrphans(*alive);
            }
        });
        // Started last, because the thread reads the loop and the multi handle without a lock.
        thread = std::thread([shared = shared] { Transfer(*shared); });
    }

    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // The order matters: the flag is set before the wake-up so the thread sees it on waking, and
    // the multi handle is freed only after the join, when Transfer has released its requests and
    // uses it no more.
    ~HttpClient() {
        shared->isStopping = true;
        curl_multi_wakeup(shared->multi);
        thread.join();
        curl_multi_cleanup(shared->multi);
    }

    void Start(const Call& call) {
        shared->outstanding.push_back(call);
        {
            const std::scoped_lock lock(shared->mutex);
            shared->incoming.push_back(call);
        }
        curl_multi_wakeup(shared->multi);
    }

    void Wake() const { curl_multi_wakeup(shared->multi); }

    int InFlight() const {
        // Finished calls stay in the list until the next DropOrphans, so they are filtered out
        // here.
        return static_cast<int>(std::ranges::count_if(
            shared->outstanding, [](const Call& call) { return !call->isFinished && !call->isCancelled; }));
    }

    /// Posts the answer without asking the network.
    void Fail(const Call& call, std::string error) {
        HttpResponse response;
        response.error = std::move(error);
        // Posting, rather than calling back at once, lets Send return its HttpCall before the
        // callback runs.
        Answer(*shared->loop, call, std::move(response));
    }

private:
    // Kept behind a unique_ptr, since curl holds its plain address for as long as the handle is in
    // use.
    struct Running {
        Call call;
        std::string received;
        curl_slist* headers = nullptr;
    };

    struct Shared {
        FrameLoop* loop = nullptr;
        CURLM* multi = nullptr;
        std::atomic<bool> isStopping = false;

        std::mutex mutex;
        std::vector<Call> incoming;

        // Main thread only.
        std::vector<Call> outstanding;
    };

    static void DropOrphans(Shared& shared) {
        bool isAnyCancelled = false;
        std::erase_if(shared.outstanding, [&](const Call& call) {
            // A watched call whose callback has become empty has lost its owner. A call sent
            // without a receiver is passed over, even when its callback is empty.
            if (!call->isFinished && call->isWatched && !call->done) {
                call->isFinished = true;
                call->isCancelled = true;
                // What the callback holds is let go here, rather than on the transfer thread.
                call->done = nullptr;
                isAnyCancelled = true;
            }
            return call->isFinished;
        });
        if (isAnyCancelled) {
            curl_multi_wakeup(shared.multi);
        }
    }

    static void Answer(FrameLoop& loop, const Call& call, HttpResponse response) {
        // The posted function shares ownership of the call, which keeps it alive until delivery
        // even if the transfer thread has let go of it.
        loop.Post([call, response = std::move(response)] { Deliver(call, response); });
    }

    static void Deliver(const Call& call, const HttpResponse& response) {
        // A call may be cancelled after its answer was posted but before this runs; the answer is
        // then dropped.
        if (call->isFinished || call->isCancelled) {
            return;
        }
        call->isFinished = true;
        if (!response.IsOk()) {
            Log::Warning(fmt::format("{} {} failed: {}", call->request.method, call->request.url, response.error));
        }
        // Moved out first, so a callback that cancels its own call clears an empty member and not
        // the function that is running.
        const Action<const HttpResponse&> done = std::move(call->done);
        done(response);
    }

    // Curl calls this for each piece of the body, and takes any return other than the number of
    // bytes given as a failed write.
    static size_t Receive(char* bytes, size_t size, size_t count, void* running) {
        static_cast<Running*>(running)->received.append(bytes, size * count);
        return size * count;
    }

    // Curl keeps pointers to the body, the header list and `running` itself, so these must stay in
    // place until Release. The request is read here without a lock because nothing changes it
    // after it is queued.
    static CURL* MakeHandle(Running& running) {
        const HttpRequest& request = running.call->request;
        CURL* handle = curl_easy_init();
        curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
        // The limit is repeated for redirects, so that a server cannot send the request on to
        // another kind of address.
        curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(handle, CURLOPT_MAXREDIRS, 5L);
        curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
        // Keeps curl from using signals for its timeouts, which does not go with several threads.
        curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(handle, CURLOPT_ACCEPT_ENCODING, "");
        // Curl reads 0 as no limit, so zero and negative times become 1 ms; 15 seconds becomes
        // 15000.
        curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS,
                         static_cast<long>(std::max(request.timeoutSeconds, 0.001f) * 1000));
        curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &Receive);
        curl_easy_setopt(handle, CURLOPT_WRITEDATA, &running);
        curl_easy_setopt(handle, CURLOPT_PRIVATE, &running);
        if (request.method == "POST") {
            curl_easy_setopt(handle, CURLOPT_POST, 1L);
            // With the size given, a body that contains zero bytes is not cut at the first one.
            curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
            curl_easy_setopt(handle, CURLOPT_POSTFIELDS, request.body.data());
        } else if (request.method == "HEAD") {
            // Without this curl would wait for a body that an answer to HEAD does not have.
            curl_easy_setopt(handle, CURLOPT_NOBODY, 1L);
        } else if (request.method != "GET") {
            curl_easy_setopt(handle, CURLOPT_CUSTOMREQUEST, request.method.c_str());
        }
        for (const auto& [name, value] : request.headers) {
            running.headers = curl_slist_append(running.headers, fmt::format("{}: {}", name, value).c_str());
        }
        // curl would otherwise wait a second for a "100 Continue" before a large body.
        running.headers = curl_slist_append(running.headers, "Expect:");
        curl_easy_setopt(handle, CURLOPT_HTTPHEADER, running.headers);
        return handle;
    }

    static void Release(Shared& shared, CURL* handle, std::map<CURL*, std::unique_ptr<Running>>& running) {
        // The handle leaves the multi first, so curl no longer uses the headers and the buffer
        // when they are freed.
        curl_multi_remove_handle(shared.multi, handle);
        curl_slist_free_all(running.at(handle)->headers);
        running.erase(handle);
        curl_easy_cleanup(handle);
    }

    // Each round takes in new calls, drops cancelled ones, moves the transfers on, answers those
    // that ended, and then sleeps. The map belongs to this thread alone, so the lock is needed
    // only for the incoming list.
    static void Transfer(Shared& shared) {
        std::map<CURL*, std::unique_ptr<Running>> running;
        while (!shared.isStopping) {
            std::vector<Call> arrived;
            {
                const std::scoped_lock lock(shared.mutex);
                // Swapping keeps the lock short; the handles are set up after it is released.
                arrived.swap(shared.incoming);
            }
            for (Call& call : arrived) {
                auto entry = std::make_unique<Running>(Running{std::move(call)});
                CURL* handle = MakeHandle(*entry);
                running.emplace(handle, std::move(entry));
                curl_multi_add_handle(shared.multi, handle);
            }
            for (auto each = running.begin(); each != running.end();) {
                // The iterator moves on before Release erases the entry it pointed to.
                CURL* handle = (each++)->first;
                if (running.at(handle)->call->isCancelled) {
                    Release(shared, handle, running);
                }
            }

            int stillRunning = 0;
            curl_multi_perform(shared.multi, &stillRunning);
            int queued = 0;
            while (CURLMsg* message = curl_multi_info_read(shared.multi, &queued)) {
                if (message->msg != CURLMSG_DONE) {
                    continue;
                }
                CURL* handle = message->easy_handle;
                Running& done = *running.at(handle);
                HttpResponse response;
                long status = 0;
                curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
                response.status = static_cast<int>(status);
                response.body = std::move(done.received);
                // Curl's result comes before the status, since an answer cut short may already
                // have reported 200. A complete 404 gives "status 404", and a 204 leaves the error
                // empty and so counts as success.
                if (message->data.result != CURLE_OK) {
                    response.error = curl_easy_strerror(message->data.result);
                } else if (status < 200 || status > 299) {
                    response.error = fmt::format("status {}", status);
                }
                Answer(*shared.loop, done.call, std::move(response));
                // Comes last, because the message and `done` are not valid once the handle is
                // released.
                Release(shared, handle, running);
            }
            // Sleeps until a socket has something to do, a wake-up comes, or a second has passed.
            // A wake-up sent before the wait begins still ends it at once, so a call queued during
            // this round is not held up.
            curl_multi_poll(shared.multi, nullptr, 0, 1000, nullptr);
        }
        while (!running.empty()) {
            Release(shared, running.begin()->first, running);
        }
    }

    std::shared_ptr<Shared> shared;
    std::thread thread;
};

} // namespace

bool HttpCall::IsPending() const {
    // The handle does not keep the call alive; a default handle, or one whose call has been let
    // go, is simply not pending.
    const auto call = state.lock();
    return call && !call->isFinished && !call->isCancelled;
}

void HttpCall::Cancel() const {
    if (const auto call = state.lock()) {
        call->isCancelled = true;
        call->isFinished = true;
        // Frees what the callback holds here, on the main thread, without waiting for the transfer
        // to be dropped.
        call->done = nullptr;
        // Looks for a client without making one, so a late cancel does not start a new thread.
        if (HttpClient* client = PerRunIfMade<HttpClient>()) {
            client->Wake();
        }
    }
}

HttpWait::HttpWait(HttpRequest request) : answer(std::make_shared<Answer>()) {
    // The request starts here, before any co_await. The callback shares the answer instead of
    // pointing to this object, which may be moved meanwhile.
    call = Http::Send(std::move(request), [answer = answer](const HttpResponse& response) {
        answer->response = response;
        answer->isDone = true;
    });
}

HttpWait::~HttpWait() {
    // Does nothing to an answer already received. A moved-from wait has an empty handle, so moving
    // does not cancel the request.
    call.Cancel();
}

bool HttpWait::await_ready() const {
    return answer->isDone;
}

void HttpWait::await_suspend(Routine::Frame waiting) {
    Until([answer = answer] { return answer->isDone; }).await_suspend(waiting);
}

HttpResponse HttpWait::await_resume() {
    // Moves the response out, so it can be taken once.
    return std::move(answer->response);
}

namespace Http {

HttpCall Send(HttpRequest request, Action<const HttpResponse&> done) {
    auto call = std::make_shared<HttpCall::State>();
    // Asked before the callback is moved away in the next line.
    call->isWatched = done.HasReceiver();
    call->done = std::move(done);
    call->request = std::move(request);
    // The first request of a run makes the client and starts its thread, even when the address
    // turns out to be empty.
    HttpClient& client = PerRun<HttpClient>();
    if (call->request.url.empty()) {
        client.Fail(call, "there is no address");
    } else {
        client.Start(call);
    }
    // The caller gets a weak handle; the call itself is kept by the client's list or by the posted
    // answer.
    return HttpCall(call);
}

HttpCall Get(std::string url, Action<const HttpResponse&> done, float timeoutSeconds) {
    return Send({.url = std::move(url), .timeoutSeconds = timeoutSeconds}, std::move(done));
}

HttpCall Post(std::string url, std::string body, std::string contentType, Action<const HttpResponse&> done,
              float timeoutSeconds) {
    return Send({.url = std::move(url),
                 .method = "POST",
                 .headers = {{"Content-Type", std::move(contentType)}},
                 .body = std::move(body),
                 .timeoutSeconds = timeoutSeconds},
                std::move(done));
}

int InFlight() {
    const HttpClient* client = PerRunIfMade<HttpClient>();
    return client ? client->InFlight() : 0;
}

// Looks only at the machine's own interfaces and sends nothing, so a positive result does not mean
// that a given server can be reached.
Reachability Reachable() {
    ifaddrs* interfaces = nullptr;
    if (::getifaddrs(&interfaces) != 0) {
        return Reachability::NotReachable;
    }
    bool isConnected = false;
    for (const ifaddrs* each = interfaces; each; each = each->ifa_next) {
        const unsigned flags = each->ifa_flags;
        // The system lists an entry for each address, and some have none or one that is not IP;
        // those do not count.
        const bool hasAddress =
            each->ifa_addr && (each->ifa_addr->sa_family == AF_INET || each->ifa_addr->sa_family == AF_INET6);
        isConnected |= hasAddress && (flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK);
    }
    ::freeifaddrs(interfaces);
    return isConnected ? Reachability::ViaLocalAreaNetwork : Reachability::NotReachable;
}

std::string Escape(std::string_view text) {
    std::string escaped;
    for (const char each : text) {
        // Made unsigned so that bytes above 127 print as two hex digits and not as a negative
        // number. UTF-8 is escaped byte by byte: "é" becomes "%C3%A9", and a space "%20".
        const auto byte = static_cast<unsigned char>(each);
        const bool isLetterOrDigit =
            (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9');
        if (isLetterOrDigit || each == '-' || each == '_' || each == '.' || each == '~') {
            escaped += each;
        } else {
            escaped += fmt::format("%{:02X}", byte);
        }
    }
    return escaped;
}

} // namespace Http

} // namespace Velmora
