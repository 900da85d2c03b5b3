/*
 * Runs the network time requests against a loopback server and counts the times that reach a
 * listener component. Settings choose the web address, the daytime servers and their port, so each
 * test sets them before it asks. Answers arrive in real time, so the tests keep running frames
 * against the steady clock before they check.
 */
#include <chrono>
#include <thread>

#include "engine/core/Clock.h"
#include "engine/core/Settings.h"
#include "support/engine/EngineTest.h"
#include "support/engine/LoopbackServer.h"
#include "utils/scene/NetTimeMgr.h"
#include "utils/scene/TimeUpdateMgr.h"

namespace Velmora {
namespace {

class TimeListener : public Component {
public:
    void Heard(DateTime time) { times.push_back(time); }
    std::vector<DateTime> times;
};

class NetTimeTest : public EngineTest {
protected:
    NetTimeTest() : listener(Node::Create("listener")->AddComponent<TimeListener>()) {}
    // Settings outlive the fixture, so they are put back here; otherwise the next test would ask
    // this test's servers.
    ~NetTimeTest() override {
        Settings::Set("webTimeUrl", "");
        Settings::SetList("daytimeServers", {});
        Settings::Set("daytimePort", "13");
    }

    // Runs frames until the given real time has passed. The short sleep leaves the processor to
    // the server between frames instead of spinning.
    void RunRealSeconds(double seconds) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < deadline) {
            RunFrames();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    LoopbackServer server;
    TimeListener* listener;
};

TEST_F(NetTimeTest, WithNoServiceAnsweringTheDeviceTimeComesOnce) {
    Settings::Set("webTimeUrl", LoopbackServer::RefusingUrl());
    Settings::SetList("daytimeServers", {"127.0.0.1", "127.0.0.1"});
    Settings::Set("daytimePort", "1");
    // Taken before the request, so the device time handed over later cannot be earlier.
    const DateTime before = Clock::UtcNow();
    NetTimeMgr::GetTime({listener, &TimeListener::Heard});
    NetTimeMgr::GetTime([](DateTime) { FAIL() << "a callback without a receiver is never called"; });
    // Three addresses fail, one web and two daytime, yet the listener must hear a single time, not
    // one for each failure.
    RunRealSeconds(0.5);
    ASSERT_EQ(listener->times.size(), 1u);
    EXPECT_GE(listener->times[0], before);
}

TEST_F(NetTimeTest, EveryAnswerIsHandedOver) {
    // 1772359200000 milliseconds after the Unix epoch is 2026-03-01 10:00:00 UTC, five seconds
    // before the daytime line, so the two sources can be told apart.
    server.Serve("/web", {.body = "t=1772359200000"});
    server.Serve("/", {.body = "61000 26-03-01 10:00:05 00 0 0 UTC(NIST) *"});
    Settings::Set("webTimeUrl", server.Url("/web"));
    // The port is the text after the last colon of the server's address.
    const std::string port = server.Url().substr(server.Url().rfind(':') + 1);
    Settings::SetList("daytimeServers", {"127.0.0.1", "127.0.0.1"});
    Settings::Set("daytimePort", port);
    NetTimeMgr::GetTime({listener, &TimeListener::Heard});
    RunRealSeconds(0.5);
    ASSERT_EQ(listener->times.size(), 3u);
    // Answers may arrive in any order. Sorted, the web time comes first and the two daytime
    // answers follow.
    std::sort(listener->times.begin(), listener->times.end());
    EXPECT_EQ(listener->times[0], *DateTime::FromParts(2026, 3, 1, 10, 0, 0));
    EXPECT_EQ(listener->times[2], *DateTime::FromParts(2026, 3, 1, 10, 0, 5));

    EXPECT_EQ(NetTimeMgr::GetFormatTimeDouble("t=1772359200000"), *DateTime::FromParts(2026, 3, 1, 10));
    EXPECT_FALSE(NetTimeMgr::isFormatRight("61000 26-03-01 10:00"));
    EXPECT_EQ(NetTimeMgr::DataStandardTime(), *DateTime::FromParts(2011, 1, 1));
}

TEST_F(NetTimeTest, TheTestRequestAsksOnlyTheFirstDaytimeServer) {
    server.Serve("/", {.body = "61000 26-03-01 10:00:05 00 0 0 UTC(NIST) *"});
    const std::string port = server.Url().substr(server.Url().rfind(':') + 1);
    Settings::SetList("daytimeServers", {"127.0.0.1", "127.0.0.1"});
    Settings::Set("daytimePort", port);
    RoutineStarter::StartRoutine(NetTimeMgr::TestRequest());
    RunRealSeconds(0.5);
    // Two servers are configured, but one request arrives, and the listener was never passed in,
    // so it hears nothing.
    EXPECT_EQ(server.Requests().size(), 1u);
    EXPECT_TRUE(listener->times.empty());
}

} // namespace
} // namespace Velmora
