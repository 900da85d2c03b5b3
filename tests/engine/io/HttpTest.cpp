/*
 * Sends requests through Http to a server on the loopback and checks how often each callback runs
 * and with what. The tests that use the server follow one path: they give it answers by path, ask,
 * run frames until a condition holds in real time, then check what the callbacks stored. An answer
 * marked as held stays at the server until Release, which lets a test put a time-out, the end of
 * an owner or the stop of a routine ahead of it. Escaping is checked apart, without a server.
 */
#include <chrono>
#include <thread>

#include "engine/io/Http.h"
#include "support/engine/EngineTest.h"
#include "support/engine/LoopbackServer.h"

namespace Velmora {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

class HttpTest : public EngineTest {
protected:
    // The condition never comes true, so the call runs frames until its time is up. Its result is
    // dropped because running out of time is what is wanted.
    void RunRealSeconds(double seconds) {
        RunUntilReal([] { return false; }, seconds);
    }

    LoopbackServer server;
};

// Hands itself over as the owner of its requests. The callback writes to a member through this, so
// it must not run once the component is gone.
class Requester : public Component {
public:
    void Ask(const std::string& url) {
        Http::Get(url, {this, [this](const HttpResponse& response) { answers.push_back(response.body); }});
    }
    std::vector<std::string> answers;
};
VELMORA_COMPONENT(Requester);

TEST_F(HttpTest, EveryRequestCallsBackExactlyOnce) {
    server.Serve("/ok", {.body = "fine"});
    server.Serve("/missing", {.body = "no", .status = 404});
    server.Serve("/truncated", {.body = std::string(4000, 'x'), .isTruncated = true});
    server.Serve("/late", {.body = "late", .isHeld = true});
    server.Serve("/silent", {.body = "never sent", .isHeld = true});
    server.Serve("/moved", {.status = 302, .location = "/ok"});
    struct Case {
        std::string url;
        bool isOk;
        std::string body;
    };
    // An empty expected body means that the body is not compared. The redirect counts as a success
    // with the body of the path it leads to.
    const std::vector<Case> cases = {
        {server.Url("/ok"), true, "fine"},          {server.Url("/moved"), true, "fine"},
        {server.Url("/missing"), false, "no"},      {server.Url("/truncated"), false, ""},
        {server.Url("/late"), false, ""},           {server.Url("/silent"), false, ""},
        {LoopbackServer::RefusingUrl(), false, ""}, {"", false, ""},
        {"ftp://127.0.0.1/file", false, ""},
    };
    // Sized before the first request, as the callbacks index into it. Each case keeps a list and
    // not one response, so a second callback would show as a size of 2.
    std::vector<std::vector<HttpResponse>> answers(cases.size());
    for (size_t index = 0; index < cases.size(); ++index) {
        // The index is captured by value because the loop goes on changing it. Half a second is
        // the time-out that ends the two held cases.
        Http::Get(
            cases[index].url, [&answers, index](const HttpResponse& response) { answers[index].push_back(response); },
            0.5f);
    }
    EXPECT_TRUE(RunUntilReal([&] { return std::ranges::all_of(answers, [](auto& each) { return !each.empty(); }); }));
    // The first held answer comes after its time-out; the second is never sent.
    server.Release();
    // Frames go on after the release, so an answer that came late would still have time to call
    // back a second time.
    RunRealSeconds(0.3);
    EXPECT_EQ(Http::InFlight(), 0);

    for (size_t index = 0; index < cases.size(); ++index) {
        const Case& expected = cases[index];
        ASSERT_THAT(answers[index], SizeIs(1)) << expected.url;
        EXPECT_EQ(answers[index][0].IsOk(), expected.isOk) << expected.url << ": " << answers[index][0].error;
        if (!expected.body.empty()) {
            EXPECT_EQ(answers[index][0].body, expected.body) << expected.url;
        }
    }
    // Case 2 is the missing page: the response is not ok, yet it keeps the server's status and
    // body.
    EXPECT_EQ(answers[2][0].status, 404);
}

TEST_F(HttpTest, APostCarriesItsBodyAndHeadersAndAnEmptyAddressFailsWithoutWaiting) {
    server.Serve("/save", {.body = "saved"});
    std::vector<std::string> answers;
    const auto keep = [&answers](const HttpResponse& response) { answers.push_back(response.body); };
    Http::Post(server.Url("/save"), R"({"coins":5})", "application/json", keep);
    EXPECT_TRUE(RunUntilReal([&] { return !answers.empty(); }));
    EXPECT_THAT(answers, ElementsAre("saved"));
    ASSERT_THAT(server.Requests("/save"), SizeIs(1));
    EXPECT_EQ(server.Requests("/save")[0].method, "POST");
    EXPECT_EQ(server.Requests("/save")[0].contentType, "application/json");
    EXPECT_EQ(server.Requests("/save")[0].body, R"({"coins":5})");

    bool isFailed = false;
    Http::Get(
        "", [&](const HttpResponse& response) { isFailed = !response.IsOk(); }, 60);
    // The failure is not reported from inside Get. The flag is still false right after the call
    // and turns true in the frames that follow, long before the time-out of 60.
    EXPECT_FALSE(isFailed);
    RunFrames();
    EXPECT_TRUE(isFailed);
}

TEST_F(HttpTest, AnOwnerDestroyedBeforeTheAnswerHearsNothing) {
    server.Serve("/held", {.body = "late", .isHeld = true});
    server.Serve("/ok", {.body = "fine"});
    Node* node = Node::Create("Requester");
    Requester* requester = node->AddComponent<Requester>();
    requester->Ask(server.Url("/held"));
    requester->Ask(server.Url("/ok"));
    // Both requests have to reach the server before the node goes; otherwise the test would not
    // cover a request that is already out.
    EXPECT_TRUE(RunUntilReal([&] { return server.Requests().size() == 2; }));
    node->Destroy();
    RunFrames();
    server.Release();

    // Another request shows when the first would have been answered.
    bool isAnswered = false;
    Http::Get(server.Url("/ok"), [&](const HttpResponse&) { isAnswered = true; });
    EXPECT_TRUE(RunUntilReal([&] { return isAnswered; }));
    RunRealSeconds(0.2);
    EXPECT_THAT(log.errors, SizeIs(0));

    // A request still out when the run ends is dropped without a wait.
    server.Serve("/never", {.isHeld = true});
    // The callback fails the test if it ever runs. The test returns with this answer still held.
    Http::Get(
        server.Url("/never"), [](const HttpResponse&) { FAIL(); }, 60);
    EXPECT_TRUE(RunUntilReal([&] { return !server.Requests("/never").empty(); }));
}

// The arguments are taken by value because the coroutine outlives the call that made it. The
// shared pointer keeps the response alive for whichever of routine and test ends last.
Routine FetchInto(std::string url, std::shared_ptr<HttpResponse> into) {
    HttpRequest request{.url = url};
    *into = co_await Http::Fetch(request);
}

TEST_F(HttpTest, ARoutineAwaitsTheAnswerAndStoppingItCancelsTheRequest) {
    server.Serve("/ok", {.body = "fine"});
    server.Serve("/held", {.body = "late", .isHeld = true});
    Node* host = Node::Create("Host");
    Requester* requester = host->AddComponent<Requester>();
    const auto answer = std::make_shared<HttpResponse>();
    const RoutineHandle routine = requester->StartRoutine(FetchInto(server.Url("/ok"), answer));
    EXPECT_TRUE(RunUntilReal([&] { return !routine.IsRunning(); }));
    EXPECT_EQ(answer->body, "fine");

    const auto unanswered = std::make_shared<HttpResponse>();
    const RoutineHandle stopped = requester->StartRoutine(FetchInto(server.Url("/held"), unanswered));
    // Stopping waits until the server has seen the request, so it is a request under way that gets
    // cancelled.
    EXPECT_TRUE(RunUntilReal([&] { return !server.Requests("/held").empty(); }));
    stopped.Stop();
    server.Release();
    RunRealSeconds(0.2);
    EXPECT_EQ(unanswered->body, "");
}

TEST(HttpEscapeTest, OnlyUnreservedCharactersStay) {
    EXPECT_EQ(Http::Escape("aZ09-_.~"), "aZ09-_.~");
    // Escaping works on bytes: é is two of them in UTF-8, C3 and A9, and becomes two escapes. A
    // space becomes %20, not a plus.
    EXPECT_EQ(Http::Escape("a b&c=d/é"), "a%20b%26c%3Dd%2F%C3%A9");
    EXPECT_EQ(Http::Escape(""), "");
}

} // namespace
} // namespace Velmora
