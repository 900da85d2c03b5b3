/*
 * Tests the desktop host from its command-line options to its main loop. Option parsing and window
 * fitting are plain functions called directly. The rest starts a real SDL video driver, so each
 * run happens in a child process that exits with a code and writes a line to stderr for the parent
 * to match. The components Reporter and Asker run inside that child, collect what they observe in
 * a string owned by the start code, and end the run by requesting to quit.
 */
#include <chrono>
#include <cstdlib>
#include <thread>

#include <SDL2/SDL.h>
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/host/Host.h"
#include "engine/render/Screen.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"

namespace Velmora {
namespace {

using testing::ElementsAre;

TEST(HostTest, TheSizeOptionIsTakenAndTheRestLeftInOrder) {
    HostOptions options;
    std::vector<std::string> rest;
    std::string error;
    // Both spellings are accepted, "--size 450x800" and "--size=450x800". Everything unrecognised
    // goes into rest for somebody else to interpret, in its original order.
    ASSERT_TRUE(Host::ParseOptions({"--data-dir", "x", "--size", "450x800", "--seed=4"}, options, rest, error));
    EXPECT_EQ(options.size, Vec2Int(450, 800));
    EXPECT_THAT(rest, ElementsAre("--data-dir", "x", "--seed=4"));
    ASSERT_TRUE(Host::ParseOptions({"--size=1170x2532"}, options, rest, error));
    EXPECT_EQ(options.size, Vec2Int(1170, 2532));

    // Only the first element spells out its type; the list's type is deduced from it, and the
    // braces that follow convert to it.
    for (const std::vector<std::string>& wrong : {std::vector<std::string>{"--size"},
                                                  {"--size", "big"},
                                                  {"--size", "0x10"},
                                                  {"--size", "10x"},
                                                  {"--size=10x10x10"}}) {
        SCOPED_TRACE(wrong.back());
        error.clear();
        EXPECT_FALSE(Host::ParseOptions(wrong, options, rest, error));
        EXPECT_THAT(error, testing::HasSubstr("--size"));
    }
}

TEST(HostTest, AWindowTooTallForTheMonitorShrinksKeepingItsShape) {
    // The window may take nine tenths of the monitor: 1080 * 0.9 = 972 high, and 750 * 972 / 1334
    // = 546 wide. On the 1600 high monitor the limit is 1440, so 1334 stays.
    EXPECT_EQ(Host::FitToMonitor({750, 1334}, {1920, 1080}), Vec2Int(546, 972));
    EXPECT_EQ(Host::FitToMonitor({750, 1334}, {2560, 1600}), Vec2Int(750, 1334));
    // Here the width is what binds: 1920 * 0.9 = 1728, and a third of that is 576.
    EXPECT_EQ(Host::FitToMonitor({3000, 1000}, {1920, 1080}), Vec2Int(1728, 576));
    // A monitor of no size gives nothing to fit to, so the window is left as asked.
    EXPECT_EQ(Host::FitToMonitor({750, 1334}, {0, 0}), Vec2Int(750, 1334));
}

// These run in a process of their own, since SDL's video can only be started once in a way.
class HostProcessTest : public testing::Test {
protected:
    // This style starts the test program afresh for every EXPECT_EXIT instead of only forking, so
    // the child inherits neither SDL state nor threads from earlier tests.
    HostProcessTest() { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_F(HostProcessTest, WithoutADisplayOrGlItSaysSoOnceAndFails) {
    const struct {
        const char* driver;
        const char* message;
    } cases[] = {{"x11", "there is no display"}, {"dummy", "no window with OpenGL ES 3"}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.driver);
        // The child exits with 7 only if RunDesktop reported failure and the start function was
        // never called. The pattern is anchored at both ends and allows a single newline, so a
        // second message would fail it.
        EXPECT_EXIT(
            {
                unsetenv("DISPLAY");
                unsetenv("WAYLAND_DISPLAY");
                setenv("SDL_VIDEODRIVER", each.driver, 1);
                bool started = false;
                std::exit(Host::RunDesktop({}, [&] { started = true; }) == 0 || started ? 0 : 7);
            },
            testing::ExitedWithCode(7), std::string("^error: Velmora cannot start: ") + each.message + "[^\n]*\n$");
    }
}

/// Writes what the engine hears, and quits the game after a few frames.
class Reporter : public Component {
public:
    // Set only after AddComponent returns, and the hooks write through it unchecked, so none of
    // them may run before that.
    std::string* story = nullptr;

protected:
    void OnUpdate() override {
        if (++frames == 3) {
            Engine::Get().RequestQuit();
        }
    }
    void OnFocus(bool focused) override { *story += focused ? "focus " : "blur "; }
    void OnPause(bool paused) override { *story += paused ? "pause " : "resume "; }
    void OnQuit() override { *story += "quit"; }

private:
    int frames = 0;
};

TEST_F(HostProcessTest, TheGameHearsOneResumeAtTheStartAndBlurPauseQuitAtTheEnd) {
    // The story goes to stderr because that is the stream EXPECT_EXIT matches. No "focus" is
    // expected at the start, only the resume.
    EXPECT_EXIT(
        {
            setenv("SDL_VIDEODRIVER", "offscreen", 1);
            std::string story;
            const int code = Host::RunDesktop(
                {.size = {60, 100}}, [&] { Node::Create("Reporter")->AddComponent<Reporter>()->story = &story; });
            std::fprintf(stderr, "[%s]\n", story.c_str());
            std::exit(code);
        },
        testing::ExitedWithCode(0), "\\[resume blur pause quit\\]");
}

/// The window's focus as the system would report it, from another thread after `delay`.
void ReportFocusLater(Uint8 change, std::chrono::milliseconds delay) {
    // Detached so that the calling frame does not wait out the delay. SDL allows events to be
    // pushed from other threads, and the regained focus has to come from one: when the game stops
    // without focus, no frame of its own would be left to send it.
    std::thread([change, delay] {
        std::this_thread::sleep_for(delay);
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = change;
        SDL_PushEvent(&event);
    }).detach();
}

/// Asks the host for what the game may ask of it, and writes down what came of it.
class Asker : public Component {
public:
    std::string* story = nullptr;
    bool runInBackground = false;

protected:
    void OnUpdate() override {
        using std::chrono::milliseconds;
        Engine& engine = Engine::Get();
        // Requests made in one frame are read back in the next, since the host acts on them
        // between updates. So frame 2 asks, frame 3 reads the size and the sleep setting and asks
        // for sleep again, and frame 4 reads that.
        switch (++frames) {
        case 2:
            engine.runInBackground = runInBackground;
            engine.neverSleep = true;
            engine.RequestWindowSize({90, 160});
            break;
        case 3:
            *story += fmt::format("{}x{} awake {} ", Screen::WindowSize().x, Screen::WindowSize().y,
                                  SDL_IsScreenSaverEnabled() == SDL_FALSE);
            engine.neverSleep = false;
            ReportFocusLater(SDL_WINDOWEVENT_FOCUS_LOST, milliseconds(0));
            // The gap of 400 ms leaves time for many frames if the game runs on, and brings a
            // stopped game back so that it can reach frame 40.
            ReportFocusLater(SDL_WINDOWEVENT_FOCUS_GAINED, milliseconds(400));
            break;
        case 4: *story += fmt::format("awake {} ", SDL_IsScreenSaverEnabled() == SDL_FALSE); break;
        default: break;
        }
        // Counts only when the hook and the engine agree that focus is gone.
        if (frames > 4 && unfocused && !Engine::Get().HasFocus()) {
            ++framesWithoutFocus;
        }
        if (frames == 40) {
            *story += fmt::format("frames without focus {}", framesWithoutFocus > 5 ? "many" : "none");
            Engine::Get().RequestQuit();
        }
    }
    void OnFocus(bool focused) override { unfocused = !focused; }

private:
    int frames = 0;
    int framesWithoutFocus = 0;
    bool unfocused = false;
};

// The game asks for a window size, a screen kept awake or not, and frames without focus or none; the host
// follows, and a pushed loss of focus stops the frames only when the game does not run in the background.
TEST_F(HostProcessTest, TheHostFollowsTheWindowSizeTheScreensSleepAndTheFramesWithoutFocusAsked) {
    // The two runs differ only in runInBackground, which ties the last words of the story to that
    // setting alone.
    for (const bool background : {true, false}) {
        SCOPED_TRACE(background);
        EXPECT_EXIT(
            {
                setenv("SDL_VIDEODRIVER", "offscreen", 1);
                std::string story;
                const int code = Host::RunDesktop({.size = {60, 100}}, [&] {
                    Asker* asker = Node::Create("Asker")->AddComponent<Asker>();
                    asker->story = &story;
                    asker->runInBackground = background;
                });
                std::fprintf(stderr, "[%s]\n", story.c_str());
                std::exit(code);
            },
            testing::ExitedWithCode(0),
            fmt::format("\\[90x160 awake true awake false frames without focus {}\\]", background ? "many" : "none"));
    }
}

} // namespace
} // namespace Velmora
