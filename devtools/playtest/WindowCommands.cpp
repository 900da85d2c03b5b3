#include "WindowCommands.h"

#include <optional>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>

#include "Driver.h"
#include "PreviewSamples.h"
#include "assets/AAConst.h"
#include "economy/logic/PlayerPropertyCtrl.h"
#include "engine/assets/Assets.h"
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

/// The template a preview opens a window from: the one its id names, or else one in a feature's folder with the id's
/// name, as the windows have that do not open by their id.
std::string PreviewTemplate(GameViewConfigEnum id) {
    const std::string name(EnumName(id));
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

GameViewConfigEnum TopTakingInput() {
    const TvUIMgr* manager = TvUIMgr::Instance();
    const UIWindowBase* top = manager ? manager->GetTopShowView(nullptr) : nullptr;
    if (!top || top->GetViewLifeState() != ViewLifeState::Normal || top->GetCurrentButtonLockState() ||
        Input::IsLocked()) {
        return GameViewConfigEnum::None;
    }
    return top->GetViewId();
}

} // namespace

void AddWindowCommands(Driver& driver) {
    // The windows that `preview` can open: every identifier with a row and a template, the guide's layer apart.
    driver.Add("previewable", [](std::string_view) {
        Driver::Answer names = Driver::Answer::array();
        for (const GameViewConfigEnum id : EnumValues<GameViewConfigEnum>()) {
            const std::shared_ptr<TvUIBaseData> record = TvUIMgrConfig::GetUIMgrData(id);
            if (id != GameViewConfigEnum::None && record && record->ViewType != ViewType::Guide &&
                !PreviewTemplate(id).empty()) {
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
        std::istringstream in{std::string(arguments)};
        std::string name;
        double seconds = 30;
        in >> name;
        if (!(in >> seconds)) {
            seconds = 30;
        }
        const GameViewConfigEnum id = WindowNamed(name);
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
        TvUIMgr::Instance()->ShowView(id, PreviewSample(id), PreviewTemplate(id));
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
