#include "WindowCommands.h"

#include <chrono>
#include <fstream>
#include <iterator>
#include <optional>
#include <thread>

#include <sstream>
#include <stdexcept>
#include <unistd.h>

#include <fmt/format.h>

#include "Driver.h"
#include "PreviewSamples.h"
#include "economy/logic/PlayerPropertyCtrl.h"
#include "engine/host/HeadlessDisplay.h"
#include "engine/host/Input.h"
#include "play/GameCtrl.h"
#include "tools/logic/GuideCtrl.h"
#include "ui/controller/GameViewController.h"
#include "ui/data/TvUIMgrConfig.h"
#include "ui/window/TvUIMgr.h"
#include "ui/window/UIWindowBase.h"

namespace Velmora {

namespace {

/// The window on top that a tap would reach, or None.
GameViewConfigEnum WindowNamed(const std::string& name) {
    const std::optional<GameViewConfigEnum> id = ParseEnum<GameViewConfigEnum>(name);
    if (name.empty() || !id || *id == GameViewConfigEnum::None) {
        throw std::runtime_error(fmt::format("no window \"{}\"", name));
    }
    return *id;
}

GameViewConfigEnum TopTakingInput() {
    const TvUIMgr* manager = TvUIMgr::Instance();
    const UIWindowBase* top = manager ? manager->GetTopShowView(nullptr) : nullptr;
    if (!top || top->GetViewLifeState() != ViewLifeState::Normal || top->GetCurrentButtonLockState() ||
        Input::IsLocked()) {
        return GameViewConfigEnum::None;
    }
    return top->GetViewId();
}

struct Awaited {
    std::string name;
    GameViewConfigEnum id;
    double seconds;
};

/// "WINDOW [S]": the window waited for, and for how long at most (30 s unless given).
Awaited WindowAndTimeOut(std::string_view arguments) {
    std::istringstream in{std::string(arguments)};
    std::string name;
    double seconds = 30;
    in >> name;
    if (!(in >> seconds)) {
        seconds = 30;
    }
    return {name, WindowNamed(name), seconds};
}

/// From the kernel's record of when this process began.
double SecondsSinceProcessStart() {
    std::ifstream stat("/proc/self/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The fields after the program's name, which is in parentheses and may hold spaces; the start is the 22nd.
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    for (int index = 3; index < 22 && fields >> field;) {
        ++index;
    }
    double startTicks = 0;
    fields >> startTicks;
    double uptime = 0;
    std::ifstream("/proc/uptime") >> uptime;
    return uptime - startTicks / static_cast<double>(::sysconf(_SC_CLK_TCK));
}

} // namespace

void AddWindowCommands(Driver& driver) {
    // The windows that `preview` can open: every identifier with a row and a template, the guide's layer apart.
    driver.Add("previewable", [](std::string_view) {
        Driver::Answer names = Driver::Answer::array();
        for (const GameViewConfigEnum id : EnumValues<GameViewConfigEnum>()) {
            const std::shared_ptr<TvUIBaseData> record = TvUIMgrConfig::GetUIMgrData(id);
            if (id != GameViewConfigEnum::None && record && record->ViewType != ViewType::Guide &&
                !record->Address().empty()) {
                names.push_back(EnumName(id));
            }
        }
        return Driver::Answer{{"windows", names}};
    });
    // Closes a window by its name, as its opener would, and waits until it has gone.
    driver.Add("close", [&driver](std::string_view arguments) {
        const GameViewConfigEnum id = WindowNamed(std::string(arguments));
        if (TvUIMgr* manager = TvUIMgr::Instance()) {
            manager->Close(id);
        }
        double waited = 0;
        const auto gone = [id] {
            const TvUIMgr* manager = TvUIMgr::Instance();
            if (!manager) {
                return true;
            }
            for (const UIWindowBase* window : manager->WindowsBottomToTop()) {
                if (window->GetViewId() == id && window->IsActive()) {
                    return false;
                }
            }
            return true;
        };
        while (!gone()) {
            if (waited >= 10) {
                throw std::runtime_error(fmt::format("{} did not close", arguments));
            }
            driver.Frame();
            waited += Driver::kFrame;
        }
        return Driver::Answer{{"waited", waited}};
    });
    driver.Add("windows", [](std::string_view) {
        Driver::Answer names = Driver::Answer::array();
        if (const TvUIMgr* manager = TvUIMgr::Instance()) {
            for (const UIWindowBase* window : manager->WindowsBottomToTop()) {
                if (window->IsActive()) {
                    names.push_back(EnumName(window->GetViewId()));
                }
            }
        }
        return Driver::Answer{{"windows", names}};
    });
    driver.Add("until", [&driver](std::string_view arguments) {
        const auto [name, id, seconds] = WindowAndTimeOut(arguments);
        double waited = 0;
        while (TopTakingInput() != id) {
            if (waited >= seconds) {
                throw std::runtime_error(fmt::format("{} is not on top and taking input after {} s", name, seconds));
            }
            driver.Frame();
            waited += Driver::kFrame;
        }
        return Driver::Answer{{"waited", waited}};
    });
    // As `until`, at the desktop loop's pace: each frame is drawn and as long as it really took, and the loop sleeps
    // out the rest of 1/60 s. Answers the seconds since the process started, so from a cold start it is the time a
    // player waits for the first input.
    driver.Add("paced", [&driver](std::string_view arguments) {
        const auto [name, id, seconds] = WindowAndTimeOut(arguments);
        HeadlessDisplay& display = driver.Display();
        using Clocked = std::chrono::steady_clock;
        const auto began = Clocked::now();
        auto last = began - std::chrono::duration_cast<Clocked::duration>(std::chrono::duration<float>(Driver::kFrame));
        double worstMs = 0;
        while (TopTakingInput() != id) {
            if (std::chrono::duration<double>(Clocked::now() - began).count() >= seconds) {
                throw std::runtime_error(fmt::format("{} is not on top and taking input after {} s", name, seconds));
            }
            const auto start = Clocked::now();
            driver.Frame(std::chrono::duration<float>(start - last).count());
            last = start;
            display.GetRenderer().DrawFrame();
            display.Finish();
            const std::chrono::duration<double> spent = Clocked::now() - start;
            worstMs = std::max(worstMs, spent.count() * 1000);
            if (spent.count() < Driver::kFrame) {
                std::this_thread::sleep_for(std::chrono::duration<double>(Driver::kFrame) - spent);
            }
        }
        return Driver::Answer{{"sinceStartS", SecondsSinceProcessStart()},
                              {"waited", std::chrono::duration<double>(Clocked::now() - began).count()},
                              {"worstMs", worstMs}};
    });
    driver.Add("preview", [&driver](std::string_view arguments) {
        std::istringstream in{std::string(arguments)};
        std::string name;
        in >> name;
        const GameViewConfigEnum id = WindowNamed(name);
        // The window manager comes with the launch screen; a preview right at the start waits for it.
        double waited = 0;
        constexpr double kLimit = 10;
        while (!TvUIMgr::Instance() && waited < kLimit) {
            driver.Frame();
            waited += Driver::kFrame;
        }
        if (!TvUIMgr::Instance()) {
            throw std::runtime_error("the window manager is not there");
        }
        TvUIMgr::Instance()->ShowView(id, PreviewSample(id));
        // Open to the end of its clip; a wait keeps its buttons locked, so input is not asked for.
        const auto open = [id] {
            // The navigation bar's layer is never the top of the pop-ups; the bar counts as open once it settles.
            const UIWindowBase* top = id == GameViewConfigEnum::NavigationUI
                                          ? TvUIMgr::Instance()->GetTargetUICtrl(id)
                                          : TvUIMgr::Instance()->GetTopShowView(nullptr);
            return top && top->GetViewId() == id && top->GetViewLifeState() == ViewLifeState::Normal;
        };
        while (!open()) {
            if (waited >= kLimit) {
                throw std::runtime_error(fmt::format("{} did not open; see the log", name));
            }
            driver.Frame();
            waited += Driver::kFrame;
        }
        return Driver::Answer{{"window", name}, {"waited", waited}};
    });
    // The aquarium and guide windows: a guide step shown as it stands, and grants of fish, aquariums and coins.
    driver.Add("guide-step", [](std::string_view arguments) {
        const int stepId = std::stoi(std::string(arguments));
        GuideCtrl& guide = GuideCtrl::Instance();
        guide.StartGuideStep(stepId);
        const std::optional<GuideStepData> step = guide.GetGuideStepData(stepId);
        if (!step) {
            throw std::runtime_error(fmt::format("guide step {} has no row", stepId));
        }
        GameViewController::Instance().ShowGuide(*step);
        return Driver::Answer{{"step", stepId}};
    });
    // The whole tutorial as seen, for a test about something else: no guide step shows again.
    driver.Add("guides-done", [&driver](std::string_view) {
        GuideCtrl::Instance().BD_FinishAllGuides();
        driver.Frame();
        return Driver::Answer{{"guides", "done"}};
    });
}

} // namespace Velmora
