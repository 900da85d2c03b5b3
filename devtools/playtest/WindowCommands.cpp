#include "WindowCommands.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <thread>

#include <sstream>
#include <stdexcept>
#include <unistd.h>

#include <fmt/format.h>

#include "Driver.h"
#include "PreviewComponents.h"
#include "PreviewSamples.h"
#include "assets/AAConst.h"
#include "economy/logic/PlayerPropertyCtrl.h"
#include "engine/assets/Assets.h"
#include "engine/host/HeadlessDisplay.h"
#include "engine/host/Input.h"
#include "play/GameCtrl.h"
#include "tools/logic/GuideCtrl.h"
#include "ui/controller/GameViewController.h"
#include "ui/data/TvUIBaseData.h"
#include "ui/data/TvUIMgrConfig.h"
#include "ui/window/TvUIMgr.h"
#include "ui/window/UIWindowBase.h"

namespace Velmora {

namespace {

/// A window as the commands name it: by its id, or by its template name when it has no id.
struct NamedWindow {
    GameViewConfigEnum id = GameViewConfigEnum::None;
    std::shared_ptr<TvUIBaseData> row;

    bool Is(const UIWindowBase* window) const {
        return window && (row ? window->TvUiMgrData() == row : window->GetViewId() == id);
    }
};

NamedWindow WindowNamed(const std::string& name) {
    if (std::shared_ptr<TvUIBaseData> row = IdlessWindow(name)) {
        return {GameViewConfigEnum::None, std::move(row)};
    }
    const std::optional<GameViewConfigEnum> id = ParseEnum<GameViewConfigEnum>(name);
    if (name.empty() || !id || *id == GameViewConfigEnum::None) {
        throw std::runtime_error(fmt::format("no window \"{}\"", name));
    }
    return {*id, nullptr};
}

/// The template a preview opens a window from: the one its id names, or else one in a feature's folder with the id's
/// name, as the windows have that do not open by their id.
std::string PreviewTemplate(GameViewConfigEnum id) {
    std::string name(EnumName(id));
    if (!AAConst::GetUIAddress(name).empty()) {
        return name;
    }
    for (const AssetEntry* entry : Assets::All(AssetKind::Template)) {
        if (entry->name.ends_with("/" + name)) {
            return entry->name;
        }
    }
    return {};
}

std::string NameOf(const UIWindowBase& window) {
    return window.TvUiMgrData() ? window.TvUiMgrData()->Name() : std::string(EnumName(window.GetViewId()));
}

/// The window on top that a tap would reach, or null.
const UIWindowBase* TopTakingInput() {
    const TvUIMgr* manager = TvUIMgr::Instance();
    const UIWindowBase* top = manager ? manager->GetTopShowView(nullptr) : nullptr;
    if (!top || top->GetViewLifeState() != ViewLifeState::Normal || top->GetCurrentButtonLockState() ||
        Input::IsLocked()) {
        return nullptr;
    }
    return top;
}

/// The widget previews that are up, by name.
std::map<std::string, Handle<Node>>& WidgetPreviews() {
    static std::map<std::string, Handle<Node>> open;
    return open;
}

bool IsWidgetPreview(const std::string& name) {
    const std::vector<std::string> names = PreviewWidgets();
    return std::ranges::find(names, name) != names.end();
}

struct Awaited {
    std::string name;
    NamedWindow window;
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
    // The windows that `preview` can open: every identifier with a row and a template, the guide's layer apart; and
    // the widgets that it shows on a panel of their own.
    driver.Add("previewable", [](std::string_view) {
        Driver::Answer names = Driver::Answer::array();
        for (const GameViewConfigEnum id : EnumValues<GameViewConfigEnum>()) {
            const std::shared_ptr<TvUIBaseData> record = TvUIMgrConfig::GetUIMgrData(id);
            if (id != GameViewConfigEnum::None && record && record->ViewType != ViewType::Guide &&
                !PreviewTemplate(id).empty()) {
                names.push_back(EnumName(id));
            }
        }
        for (const std::shared_ptr<TvUIBaseData>& window : IdlessWindows()) {
            names.push_back(window->TemplateName);
        }
        return Driver::Answer{{"windows", names}, {"widgets", PreviewWidgets()}};
    });
    // Closes a window by its name, as its opener would, and waits until it has gone; or takes a widget preview down.
    driver.Add("close", [&driver](std::string_view arguments) {
        if (const std::string name(arguments); IsWidgetPreview(name)) {
            const auto found = WidgetPreviews().find(name);
            if (found == WidgetPreviews().end() || !found->second) {
                throw std::runtime_error(fmt::format("{} is not shown", name));
            }
            found->second->Destroy();
            WidgetPreviews().erase(found);
            driver.Frame();
            return Driver::Answer{{"waited", Driver::kFrame}};
        }
        const NamedWindow named = WindowNamed(std::string(arguments));
        if (TvUIMgr* manager = TvUIMgr::Instance()) {
            if (!named.row) {
                if (UIWindowBase* window = manager->GetViewActiveByID(named.id)) {
                    RemovePreviewComponent(*window);
                }
                manager->Close(named.id);
            }
            for (UIWindowBase* window : named.row ? manager->WindowsBottomToTop() : std::vector<UIWindowBase*>()) {
                if (named.Is(window) && window->IsActive()) {
                    manager->Close(window, nullptr);
                }
            }
        }
        double waited = 0;
        const auto gone = [&named] {
            const TvUIMgr* manager = TvUIMgr::Instance();
            if (!manager) {
                return true;
            }
            for (const UIWindowBase* window : manager->WindowsBottomToTop()) {
                if (named.Is(window) && window->IsActive()) {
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
                    names.push_back(NameOf(*window));
                }
            }
        }
        return Driver::Answer{{"windows", names}};
    });
    driver.Add("until", [&driver](std::string_view arguments) {
        const auto [name, named, seconds] = WindowAndTimeOut(arguments);
        double waited = 0;
        while (!named.Is(TopTakingInput())) {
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
        const auto [name, awaited, seconds] = WindowAndTimeOut(arguments);
        HeadlessDisplay& display = driver.Display();
        using Clocked = std::chrono::steady_clock;
        const auto began = Clocked::now();
        auto last = began - std::chrono::duration_cast<Clocked::duration>(std::chrono::duration<float>(Driver::kFrame));
        double worstMs = 0;
        while (!awaited.Is(TopTakingInput())) {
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
        if (IsWidgetPreview(name)) {
            Handle<Node>& shown = WidgetPreviews()[name];
            if (shown) {
                shown->Destroy();
            }
            shown = OpenWidgetPreview(name, &TvUIMgr::Instance()->GetNode());
            if (!shown) {
                throw std::runtime_error(fmt::format("{} did not open; see the log", name));
            }
            driver.Frame();
            return Driver::Answer{{"widget", name}, {"waited", Driver::kFrame}};
        }
        const NamedWindow named = WindowNamed(name);
        const GameViewConfigEnum id = named.id;
        if (named.row) {
            TvUIMgr::Instance()->ShowView(named.row, PrepareIdlessSample(*named.row));
        } else {
            TvUIMgr::Instance()->ShowView(id, PreviewSample(id), PreviewTemplate(id));
        }
        // A window with a preview component gets it, and its fill, as soon as it has arrived.
        bool filled = named.row != nullptr;
        const auto fill = [id, &filled] {
            if (UIWindowBase* window = filled ? nullptr : TvUIMgr::Instance()->GetViewActiveByID(id)) {
                FillWithPreviewComponent(*window);
                filled = true;
            }
        };
        fill();
        // Open to the end of its clip; a wait keeps its buttons locked, so input is not asked for.
        const auto open = [&named, id] {
            // The navigation bar's layer is never the top of the pop-ups; the bar counts as open once it settles.
            const UIWindowBase* top = id == GameViewConfigEnum::NavigationUI
                                          ? TvUIMgr::Instance()->GetTargetUICtrl(id)
                                          : TvUIMgr::Instance()->GetTopShowView(nullptr);
            return named.Is(top) && top->GetViewLifeState() == ViewLifeState::Normal;
        };
        while (!open()) {
            if (waited >= kLimit) {
                throw std::runtime_error(fmt::format("{} did not open; see the log", name));
            }
            driver.Frame();
            waited += Driver::kFrame;
            fill();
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
    // One tutorial topic as never seen, by its event's number, for a test about that topic.
    driver.Add("guide-again", [](std::string_view arguments) {
        const int event = std::stoi(std::string(arguments));
        GuideCtrl::Instance().BDResetGuideByEventType(static_cast<GuideEventType>(event));
        return Driver::Answer{{"event", event}};
    });
    // The whole tutorial as seen, for a test about something else: no guide step shows again.
    driver.Add("guides-done", [&driver](std::string_view) {
        GuideCtrl::Instance().BD_FinishAllGuides();
        driver.Frame();
        return Driver::Answer{{"guides", "done"}};
    });
}

} // namespace Velmora
