/*
 * Runs the game in a desktop window. RunDesktop fits the size to the monitor, makes the window,
 * the renderer and the engine in that order, starts the game and hands over to DesktopLoop. Each
 * turn of the loop takes SDL's events, follows what the engine asked of the window, then steps,
 * draws, swaps and paces one frame. Mouse, key and text events are fed to Input, with positions
 * turned from window units into pixels. Focus and minimise events pass through LifeCycle, which
 * tells the engine only of changes.
 */
#include "engine/host/Host.h"

#include <charconv>
#include <random>

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/host/Input.h"
#include "engine/host/SdlWindow.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/Engine.h"

namespace Velmora {
namespace {

/// Room left around the window for the desktop's panels and the window's frame.
constexpr float kMonitorShare = 0.9f;

// Both parts must be whole numbers from 1 to 16384. The text is cut at the first x, so "1x2x3"
// fails: the second part is "2x3", and reading it stops at its x.
std::optional<Vec2Int> ParseSize(std::string_view text) {
    const size_t cross = text.find('x');
    if (cross == std::string_view::npos) {
        return std::nullopt;
    }
    Vec2Int size{0};
    const auto readPart = [](std::string_view part, int& value) {
        const auto [end, failure] = std::from_chars(part.data(), part.data() + part.size(), value);
        return failure == std::errc() && end == part.data() + part.size() && value > 0 && value <= 16384;
    };
    if (!readPart(text.substr(0, cross), size.x) || !readPart(text.substr(cross + 1), size.y)) {
        return std::nullopt;
    }
    return size;
}

// Several codes may share one Key, and a code without its own becomes Key::Other, which is still
// fed to the game.
Key KeyOf(SDL_Keycode code) {
    switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_TAB: return Key::Tab;
    case SDLK_F1: return Key::F1;
    default: return Key::Other;
    }
}

/// Tells the engine what happens to the application, each change once and in the order a phone reports them:
/// focus goes before the pause, and comes back after the resume.
class LifeCycle {
public:
    explicit LifeCycle(Engine& engine) : engine(engine) {}

    // Focus gained while the window is minimised is only remembered here; Minimise(false) reports
    // it later.
    void Focus(bool focused) {
        windowFocus = focused;
        Apply(focused && !minimised, paused);
    }

    // Restoring gives focus back only if the window holds it. After Focus(false), Minimise(true)
    // and Minimise(false), the game is resumed but still without focus.
    void Minimise(bool isMinimised) {
        minimised = isMinimised;
        Apply(windowFocus && !minimised, minimised);
    }

    // Whatever state the window was in, the engine has been told of lost focus and a pause before
    // it hears of the quit.
    void Quit() {
        Apply(false, true);
        engine.ReportQuit();
    }

    bool IsPaused() const { return paused; }
    bool HasFocus() const { return hasFocus; }

private:
    // Moves the engine from the state it was last told to the wanted one. Minimising a focused
    // window reports focus false, then pause true; restoring it reports pause false, then focus
    // true. The tests against the stored flags keep repeated window events silent, and the order
    // of the three steps must stay.
    void Apply(bool focus, bool pause) {
        if (!focus && hasFocus) {
            hasFocus = false;
            engine.ReportFocus(false);
        }
        if (pause != paused) {
            paused = pause;
            engine.ReportPause(pause);
        }
        if (focus && !hasFocus) {
            hasFocus = true;
            engine.ReportFocus(true);
        }
    }

    Engine& engine;
    bool hasFocus = true;
    // What the window system last said. It differs from hasFocus when the window has focus but is
    // minimised.
    bool windowFocus = true;
    bool minimised = false;
    bool paused = false;
};

// Borrows the window, the renderer and the engine, which must outlive it.
class DesktopLoop {
public:
    DesktopLoop(SdlWindow& window, Renderer& renderer, Engine& engine)
        : window(window), renderer(renderer), engine(engine), life(engine) {}

    void Run() {
        // Phones report a resume as the game starts, and the game expects to hear it.
        engine.ReportPause(false);
        std::uint64_t last = SDL_GetPerformanceCounter();
        const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
        while (!quitting) {
            SDL_Event event;
            // While paused, or without focus unless the game runs in the background, no frames run: the loop
            // sleeps until something happens to the window.
            if (Resting() && SDL_WaitEventTimeout(&event, 250)) {
                Handle(event);
            }
            // The wait above hands over one event at most; this empties the rest of the queue, so
            // that a frame sees all the input that has arrived.
            while (SDL_PollEvent(&event)) {
                Handle(event);
            }
            if (quitting) {
                break;
            }
            // Done before the second rest check, so requests are followed even while no frames
            // run.
            FollowRequests();
            if (Resting()) {
                // Moves the clock along during a rest. The first step afterwards then covers about
                // the last wait, some 250 ms at most, and not the whole time the game was paused.
                last = SDL_GetPerformanceCounter();
                continue;
            }
            const std::uint64_t frameStart = SDL_GetPerformanceCounter();
            engine.Step(static_cast<float>((frameStart - last) / frequency));
            last = frameStart;
            // A quit asked for during the step ends the loop before that frame is drawn.
            if (engine.IsQuitRequested()) {
                break;
            }
            renderer.DrawFrame();
            SDL_GL_SwapWindow(window.Window());
            Pace(frameStart, frequency);
        }
        life.Quit();
    }

private:
    bool Resting() const { return life.IsPaused() || (!life.HasFocus() && !engine.runInBackground); }

    /// What the game asked of the window since the last frame.
    void FollowRequests() {
        // Compared with what SDL was last told, so the call and the log line come once for each
        // change.
        if (engine.neverSleep != screenKeptAwake) {
            screenKeptAwake = engine.neverSleep;
            if (screenKeptAwake) {
                SDL_DisableScreenSaver();
            } else {
                SDL_EnableScreenSaver();
            }
            Log::Info(screenKeptAwake ? "the screen is kept awake while the game runs"
                                      : "the screen sleeps as the system says");
        }
        if (const std::optional<Vec2Int> wanted = engine.TakeWindowSizeRequest()) {
            Resize(*wanted);
        }
    }

    /// A size in pixels, fitted to the monitor the window is on, in the window's own units.
    void Resize(Vec2Int pixels) {
        SDL_Window* handle = window.Window();
        if ((SDL_GetWindowFlags(handle) & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_FULLSCREEN)) != 0) {
            SDL_RestoreWindow(handle);
        }
        SDL_Rect usable{};
        const int display = SDL_GetWindowDisplayIndex(handle);
        // If the monitor cannot be measured, the size stays as it was asked.
        if (display >= 0 && SDL_GetDisplayUsableBounds(display, &usable) == 0) {
            pixels = Host::FitToMonitor(pixels, {usable.w, usable.h});
        }
        const Vec2 pixelsPerPoint = window.ToPixels(Vec2(1));
        // At 2 pixels to a window unit, 750x1334 pixels become 375x667 units. The lower bound
        // keeps a tiny request from rounding to 0.
        const Vec2Int points = glm::max(Vec2Int(glm::round(Vec2(pixels) / pixelsPerPoint)), Vec2Int(1));
        SDL_SetWindowSize(handle, points.x, points.y);
        // Not every system reports a size it was asked for as a change.
        Resized();
        const Vec2Int now = window.DrawableSize();
        Log::Info(fmt::format("the window is {}x{} pixels, {}x{} asked", now.x, now.y, pixels.x, pixels.y));
    }

    // Sleeps for what is left of the frame. The time spent is counted from before the step, so it
    // includes the drawing and any wait in the swap, and a display that already paces the frames
    // leaves little or nothing to sleep.
    void Pace(std::uint64_t frameStart, double frequency) {
        // A swap that does not wait for the display (no vsync, or a virtual one) would spin the processor.
        const double frameSeconds = 1.0 / std::max(engine.targetFrameRate, 1);
        const double spent = (SDL_GetPerformanceCounter() - frameStart) / frequency;
        // At a target of 60 a frame lasts 16.7 ms; with 10 ms spent, 6.7 are left and SDL_Delay is
        // given 6, since the cast drops the fraction. A remainder of 1 ms or less is not slept at
        // all.
        if (const double left = frameSeconds - spent; left > 0.001) {
            SDL_Delay(static_cast<std::uint32_t>(left * 1000));
        }
    }

    void Resized() { Screen::SetWindow(window.DrawableSize(), window.Dpi()); }

    bool InViewport(Vec2 pixel) const { return Screen::Viewport().Contains(pixel); }

    // Feeds a pointer event on, or drops it. A press inside the viewport is followed by all its
    // moves and its release, even outside. After a press outside, the press and its release are
    // dropped, while moves inside the viewport still pass, as they do with no button held.
    void Pointer(InputEvent::Kind kind, Vec2 point) {
        const Vec2 pixel = window.ToPixels(point);
        // Nothing outside the portrait area is touched; a press that began inside may end anywhere.
        if (kind == InputEvent::Kind::PointerDown) {
            if (!InViewport(pixel)) {
                return;
            }
            pressed = true;
        } else if (kind == InputEvent::Kind::PointerUp) {
            // No accepted press is open, so the game never gets a release without its press.
            if (!pressed) {
                return;
            }
            pressed = false;
        } else if (!pressed && !InViewport(pixel)) {
            return;
        }
        InputEvent input;
        input.kind = kind;
        input.position = pixel;
        Input::Feed(std::move(input));
    }

    void Handle(const SDL_Event& event) {
        switch (event.type) {
        case SDL_QUIT: quitting = true; break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
            // One resize can arrive as several of these events. Resized reads the window's present
            // size each time, so repeats do no more than set it again.
            case SDL_WINDOWEVENT_SIZE_CHANGED:
            case SDL_WINDOWEVENT_RESIZED:
            case SDL_WINDOWEVENT_DISPLAY_CHANGED: Resized(); break;
            case SDL_WINDOWEVENT_MINIMIZED:
            // A hidden window counts as minimised, so the game pauses, and showing it again
            // resumes the game.
            case SDL_WINDOWEVENT_HIDDEN: life.Minimise(true); break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_SHOWN:
            case SDL_WINDOWEVENT_MAXIMIZED: life.Minimise(false); break;
            case SDL_WINDOWEVENT_FOCUS_GAINED: life.Focus(true); break;
            case SDL_WINDOWEVENT_FOCUS_LOST: life.Focus(false); break;
            // Closing the window and SDL_QUIT set the same flag, which Run looks at once the queue
            // is empty.
            case SDL_WINDOWEVENT_CLOSE: quitting = true; break;
            default: break;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) {
                Pointer(InputEvent::Kind::PointerDown, {event.button.x, event.button.y});
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) {
                Pointer(InputEvent::Kind::PointerUp, {event.button.x, event.button.y});
            }
            break;
        case SDL_MOUSEMOTION: Pointer(InputEvent::Kind::PointerMove, {event.motion.x, event.motion.y}); break;
        case SDL_MOUSEWHEEL: {
            InputEvent input;
            input.kind = InputEvent::Kind::Wheel;
            // The position is asked of SDL here, in window units, and converted as for the other
            // pointer events.
            int x = 0, y = 0;
            SDL_GetMouseState(&x, &y);
            input.position = window.ToPixels({x, y});
            // The precise value keeps the fractions of a notch that touchpads and smooth wheels
            // send.
            input.wheel = event.wheel.preciseY;
            Input::Feed(std::move(input));
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            InputEvent input;
            input.kind = event.type == SDL_KEYDOWN ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp;
            input.key = KeyOf(event.key.keysym.sym);
            // A held back key is one press, not a stream of them.
            if (event.key.repeat && input.key == Key::Escape) {
                break;
            }
            // Other held keys do repeat, so holding Backspace feeds one KeyDown after another.
            Input::Feed(std::move(input));
            break;
        }
        // Typed characters come here, apart from their keys: a letter is fed as Key::Other and
        // again as text.
        case SDL_TEXTINPUT: {
            InputEvent input;
            input.kind = InputEvent::Kind::Text;
            input.text = event.text.text;
            Input::Feed(std::move(input));
            break;
        }
        default: break;
        }
    }

    SdlWindow& window;
    Renderer& renderer;
    Engine& engine;
    LifeCycle life;
    /// SDL keeps the screen awake by default; the host starts from the system's way (RunDesktop).
    bool screenKeptAwake = false;
    bool quitting = false;
    // True from a press inside the viewport until its release.
    bool pressed = false;
};

} // namespace

// Takes the size options out and passes all other arguments to `rest` in their order. If the size
// is given more than once, the last one counts. On a failure `error` is set, and `options` and
// `rest` keep what was read before it.
bool Host::ParseOptions(const std::vector<std::string>& arguments, HostOptions& options, std::vector<std::string>& rest,
                        std::string& error) {
    for (size_t index = 0; index < arguments.size(); ++index) {
        const std::string& argument = arguments[index];
        std::string_view value;
        if (argument == "--size") {
            if (index + 1 == arguments.size()) {
                error = "--size needs a value such as 750x1334";
                return false;
            }
            // Steps over the value as well, or the loop would pass it to `rest` as an argument of
            // its own.
            value = arguments[++index];
        } else if (argument.starts_with("--size=")) {
            // 7 is the length of "--size=". An empty value after it fails in ParseSize.
            value = std::string_view(argument).substr(7);
        } else {
            rest.push_back(argument);
            continue;
        }
        const std::optional<Vec2Int> size = ParseSize(value);
        if (!size) {
            error = fmt::format("--size takes a width and a height such as 750x1334, not \"{}\"", value);
            return false;
        }
        options.size = *size;
    }
    return true;
}

// Shrinks a size to fit the monitor and never enlarges it. On a usable area of 1920x1080 the room
// is 1728x972; 750x1334 is then scaled by 972 / 1334, about 0.729, to 546x972. One scale for both
// sides keeps the proportions.
Vec2Int Host::FitToMonitor(Vec2Int wanted, Vec2Int usable) {
    // A size or an area that is not positive cannot be scaled, and a wanted 0 would be divided by
    // below; the wanted size is returned unchanged.
    if (usable.x <= 0 || usable.y <= 0 || wanted.x <= 0 || wanted.y <= 0) {
        return wanted;
    }
    const Vec2 room = Vec2(usable) * kMonitorShare;
    const float scale = std::min({1.0f, room.x / wanted.x, room.y / wanted.y});
    return glm::max(Vec2Int(glm::round(Vec2(wanted) * scale)), Vec2Int(1));
}

// Returns 1 when the display, the window or the renderer cannot be had, and 0 once the game has
// ended. What it makes is destroyed in reverse order of declaration, so the order of the locals
// matters.
int Host::RunDesktop(const HostOptions& options, const std::function<void()>& startGame) {
    Vec2Int size = options.size;
    std::string error;
    // The screen sleeps as the system says until the game asks otherwise (Engine::neverSleep).
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // SDL is asked to start here only to measure the monitor; the window keeps it running.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error(fmt::format("{} cannot start: there is no display to open a window on ({})", options.title,
                               SDL_GetError()));
        return 1;
    }
    // Last to go, after the renderer and the window.
    struct ShutDownLast {
        ~ShutDownLast() { SdlWindow::ShutDown(); }
    } shutDownLast;
    SDL_Rect usable{};
    // Display 0 stands in for the window's monitor, as there is no window yet. If it cannot be
    // measured, the size from the options is used.
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0) {
        size = FitToMonitor(size, {usable.w, usable.h});
    }
    std::unique_ptr<SdlWindow> window =
        SdlWindow::Open(options.title, size, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI, error);
    // SDL counts the starts of a subsystem, so this gives back only the one made above. It comes
    // before the check so that a failed open gives it back too.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (!window) {
        Log::Error(fmt::format("{} cannot start: {}", options.title, error));
        return 1;
    }
    // A missing or unreadable icon costs only a warning; the game still starts.
    if (!options.iconFile.empty()) {
        if (SDL_Surface* icon = IMG_Load(options.iconFile.c_str())) {
            SDL_SetWindowIcon(window->Window(), icon);
            // SDL makes its own copy for the window, so the surface can go at once.
            SDL_FreeSurface(icon);
        } else {
            Log::Warning(fmt::format("the window keeps the system's icon: {}", IMG_GetError()));
        }
    }
    // A refusal matters only when vsync was wanted. Either way DesktopLoop::Pace holds the frame
    // rate down.
    if (SDL_GL_SetSwapInterval(options.vsync ? 1 : 0) != 0 && options.vsync) {
        Log::Info("the display does not pace frames; the game paces itself");
    }
    std::unique_ptr<Renderer> renderer = Renderer::Create(error);
    if (!renderer) {
        Log::Error(fmt::format("{} cannot start: {}", options.title, error));
        return 1;
    }
    // SDL sends SDL_TEXTINPUT events only while text input is on.
    SDL_StartTextInput();
    // A seed of 0 means none was chosen, and a random one is drawn; any other value is passed on
    // as it is, so that a run can be repeated.
    const std::uint64_t seed = options.seed ? options.seed : std::random_device()();
    {
        // The engine lives in this inner block, so it is gone before the renderer and the window
        // are.
        Engine engine(seed);
        Screen::SetWindow(window->DrawableSize(), window->Dpi());
        // The game starts once the engine exists and the screen has its size, and before the first
        // frame.
        RunGuarded(startGame);
        DesktopLoop(*window, *renderer, engine).Run();
    }
    return 0;
}

} // namespace Velmora
