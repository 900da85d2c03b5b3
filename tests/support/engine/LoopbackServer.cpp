/*
 * Runs an HTTP server on its own thread and answers from a table that the test fills. Request
 * handlers and the test's calls share that table, the request list and the release counters, all
 * under one mutex. A handler notes the request, copies its answer, waits if the answer is held,
 * and writes the response after the lock is released.
 */
#include "support/engine/LoopbackServer.h"

#include <httplib.h>

#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

namespace Velmora {

struct LoopbackServer::State {
    void Handle(const httplib::Request& request, httplib::Response& response) {
        const Answer answer = AwaitAnswer(request);
        response.status = answer.status;
        if (!answer.location.empty()) {
            response.set_header("Location", answer.location);
        }
        if (!answer.isTruncated) {
            response.set_content(answer.body, "application/octet-stream");
            return;
        }
        // Promises the full size, writes half and returns false to abort: for a 10-byte body the
        // client gets 5 bytes and then a closed connection.
        response.set_content_provider(answer.body.size(), "application/octet-stream",
                                      [body = answer.body](std::size_t, std::size_t, httplib::DataSink& sink) {
                                          sink.write(body.data(), body.size() / 2);
                                          return false;
                                      });
    }

    Answer AwaitAnswer(const httplib::Request& request) {
        std::unique_lock lock(mutex);
        // Noted before any wait, so a test can see a held request before releasing it.
        requests.push_back({request.method, request.path, request.get_header_value("Content-Type"), request.body});
        const auto served = answers.find(request.path);
        // A copy, because the wait below gives up the mutex and Serve may replace the table entry
        // meanwhile.
        const Answer answer = served == answers.end() ? Answer{.status = 404} : served->second;
        if (answer.isHeld) {
            // Held requests are numbered in order of arrival. The first has turn 0 and passes once
            // releasedCount is 1, the second needs 2. A Release() made before any request arrives
            // is counted too, so it lets the next one through.
            const int turn = heldCount++;
            released.wait(lock, [&] { return releasedCount > turn || isClosing; });
        }
        return answer;
    }

    httplib::Server server;
    std::thread thread;
    int port = 0;

    std::mutex mutex;
    std::condition_variable released;
    std::map<std::string, Answer> answers;
    std::vector<Request> requests;
    int heldCount = 0;
    int releasedCount = 0;
    bool isClosing = false;
};

LoopbackServer::LoopbackServer() : state(std::make_unique<State>()) {
    const auto handler = std::bind_front(&State::Handle, state.get());
    state->server.Get(".*", handler).Post(".*", handler).set_keep_alive_max_count(1);
    state->port = state->server.bind_to_any_port("127.0.0.1");
    if (state->port < 0) {
        throw std::runtime_error("no free port on the loopback interface");
    }
    state->thread = std::thread([this] { state->server.listen_after_bind(); });
    // A server that is not yet running would miss the call that stops it.
    while (!state->server.is_running()) {
        std::this_thread::yield();
    }
}

LoopbackServer::~LoopbackServer() {
    {
        // The flag changes under the mutex so that a handler cannot test it, miss the notification
        // and then sleep on. Held handlers must wake before the join, which would otherwise wait
        // for them.
        const std::lock_guard lock(state->mutex);
        state->isClosing = true;
    }
    state->released.notify_all();
    state->server.stop();
    state->thread.join();
}

std::string LoopbackServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(state->port) + path;
}

void LoopbackServer::Serve(const std::string& path, Answer answer) {
    const std::lock_guard lock(state->mutex);
    state->answers[path] = std::move(answer);
}

void LoopbackServer::Release() {
    const std::lock_guard lock(state->mutex);
    ++state->releasedCount;
    state->released.notify_all();
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests(const std::string& path) const {
    const std::lock_guard lock(state->mutex);
    std::vector<Request> requests = state->requests;
    std::erase_if(requests, [&](const Request& request) { return !path.empty() && request.path != path; });
    return requests;
}

} // namespace Velmora
