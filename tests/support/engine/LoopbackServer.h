#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Velmora {

// A real HTTP server on a free port of 127.0.0.1, alive as long as this object. A test says how each path answers
// and reads back what was asked; any other path answers 404.
class LoopbackServer {
public:
    struct Request {
        std::string method;
        std::string path;
        std::string contentType;
        std::string body;
    };

    struct Answer {
        std::string body;
        int status = 200;
        // The answer waits for Release(), which makes it late or, without one, never sent.
        bool isHeld = false;
        // The connection closes halfway through the promised body.
        bool isTruncated = false;
        // The target of a redirection.
        std::string location;
    };

    LoopbackServer();
    ~LoopbackServer();

    // "http://127.0.0.1:<port>" followed by the path.
    std::string Url(const std::string& path = {}) const;

    // Sets the answer to all later GET and POST requests for the path.
    void Serve(const std::string& path, Answer answer);

    // Sends the oldest held answer, or lets the next one through.
    void Release();

    // The requests received so far, oldest first: those for one path, or all.
    std::vector<Request> Requests(const std::string& path = {}) const;

    // An address on this machine that refuses connections.
    static std::string RefusingUrl() { return "http://127.0.0.1:1"; }

private:
    struct State;
    std::unique_ptr<State> state;
};

} // namespace Velmora
