/*
 * Keeps one debug panel for the run and draws its windows through an ImGui layer. The entry points
 * ask the back door first and then create or reuse the panel; Init connects the options to the
 * game through callbacks and hands the layer a build function. Each build picks its windows from a
 * few flags, and the widgets write straight back into the options or those flags. Nothing else
 * stores the interface's state, so a change made during one build shows up in the next.
 */
#include "tools/views/debug/DebugPanel.h"

#include "engine/assets/Assets.h"

#include "effects/WaveManager.h"

#include <imgui/imgui.h>
#include <imgui/imgui_stdlib.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ImGuiLayer.h"
#include "play/GameCtrl.h"
#include "services/logic/AdNetwork.h"
#include "services/logic/OutsideServices.h"
#include "tools/logic/BackDoorCtrl.h"
#include "tools/logic/DebugOptions.h"
#include "tools/views/debug/FpsTool.h"
#include "ui/controller/GameViewController.h"
#include "ui/window/TvUIMgr.h"

namespace Velmora {

namespace {

/// Above every window of the game.
constexpr int kSortingOrder = 30000;
// Width of the folded tab; the open panel uses a size of its own in BuildOptions.
constexpr float kFoldedWidth = 150;

// Does not own the panel, whose node does. Show fills it and OnDestroy empties it, so at most one
// panel is handed out at a time.
DebugPanel* panelOfRun = nullptr;

} // namespace

// The controller matters only on the call that creates the panel; later calls return the existing
// one and ignore the argument. It must not be null and must have a back door, because the build
// function uses both without checking.
DebugPanel* DebugPanel::Show(GameCtrl* gameCtrl) {
    if (panelOfRun != nullptr) {
        return panelOfRun;
    }
    Node* node = Node::Create("DebugPanel");
    node->keepAcrossScenes = true;
    Canvas* canvas = node->AddComponent<Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = kSortingOrder;
    // Set before Init runs, so code reached from Init that calls Current or Show gets this panel
    // and does not create a second one.
    panelOfRun = node->AddComponent<DebugPanel>();
    panelOfRun->Init(gameCtrl);
    return panelOfRun;
}

DebugPanel* DebugPanel::Current() {
    return panelOfRun;
}

DebugPanel* DebugPanel::OnLoadingFinished(GameCtrl* gameCtrl) {
    BackDoorCtrl* door = gameCtrl != nullptr ? gameCtrl->BackDoor() : nullptr;
    if (door == nullptr) {
        return nullptr;
    }
    // IsDebugPanelInited is the same condition BuildInterface tests before drawing the options, so
    // a panel put up here can show them right away.
    return door->IsDebugPanelInited() ? Show(gameCtrl) : nullptr;
}

DebugPanel* DebugPanel::OnHiddenButtonTap(GameCtrl* gameCtrl) {
    BackDoorCtrl* door = gameCtrl != nullptr ? gameCtrl->BackDoor() : nullptr;
    // The back door judges the taps; until it accepts one, nothing is created and the caller gets
    // null.
    if (door == nullptr || !door->OnHiddenButtonTap()) {
        return nullptr;
    }
    DebugPanel* panel = Show(gameCtrl);
    // The pad takes precedence over the options in BuildInterface, so this also works on a panel
    // that is already up.
    panel->AskForCode();
    return panel;
}

void DebugPanel::Init(GameCtrl* controller) {
    gameCtrl = controller;
    // The options must exist before the callbacks are set and before their labels are read below.
    // The panel owns them, which is why some callbacks can capture `this`.
    options = std::make_unique<DebugOptions>(gameCtrl);
    options->onShowFps = [](bool on) {
        if (GameViewController::HasInstance()) {
            GameViewController::Instance().BD_ShowFPs(on);
        }
    };
    options->onShowHotArea = [](bool on) { TvUIMgr::showHotArea = on; };
    // The window takes that many pixels, fitted to the monitor; the layout follows as after a resize by hand.
    options->onSetResolution = [](int width, int height) { Engine::Get().RequestWindowSize({width, height}); };
    options->onShowWaterWave = [](bool on) {
        if (Effect::WaveManager* waves = Effect::WaveManager::Instance()) {
            waves->SetState(on);
        }
    };
    options->onShowTestStrip = [this](bool on) {
        // Any earlier strip is removed first, whichever way the switch goes, so turning it on
        // twice still leaves one strip. Without a TvUIMgr there is no parent for a new one and the
        // handle stays empty.
        if (testStrip) {
            testStrip->Destroy();
            testStrip = nullptr;
        }
        if (on && TvUIMgr::Instance()) {
            testStrip = Assets::Instantiate("tools/previews/DebuggerInfoTip", &TvUIMgr::Instance()->GetNode());
        }
    };
    // The inspector lists the network's units and their states, in a window of the panel and in the log.
    options->onOpenAdInspector = [this] {
        // The flag opens the window on the next build, while the log gets one snapshot of the
        // states now. The window reads the states afresh each time it is drawn.
        showAdInspector = true;
        if (const AdNetwork* ads = Services().ads.get()) {
            for (const auto& [unit, state] : ads->UnitStates()) {
                Log::Info(fmt::format("ad inspector: {} {}", unit, state));
            }
        }
    };
    layer = GetNode().GetOrAddComponent<ImGuiLayer>();
    // ImGui can draw only characters that its font holds, so the characters used by the option
    // labels are handed over before the first build.
    layer->AddGlyphs(options->AllLabels());
    layer->build = [this] { BuildInterface(); };
}

// Turns the text into a list of digits and lets the back door judge it. Other characters are
// dropped, so "4a2" is checked as 4, 2. The pad closes whatever the result, and another try needs
// a new AskForCode.
void DebugPanel::SubmitCode(const std::string& digits) {
    BackDoorCtrl* door = gameCtrl->BackDoor();
    std::vector<int> entered;
    for (char c : digits) {
        // The cast matters because isdigit is undefined for negative values, which a plain char
        // can hold for bytes outside ASCII.
        if (std::isdigit(static_cast<unsigned char>(c)) != 0) {
            entered.push_back(c - '0');
        }
    }
    const bool valid = door->IsCodeValid(entered);
    door->EnterCallBack(valid);
    askingCode = false;
    typed.clear();
    refused = valid ? std::string() : digits;
}

void DebugPanel::OnDestroy() {
    // The check keeps the destruction of some other DebugPanel component from clearing the pointer
    // to the current one. Once it is cleared, Show can build a new panel.
    if (panelOfRun == this) {
        panelOfRun = nullptr;
    }
}

bool DebugPanel::ShowsFps() const {
    return FpsMeter() != nullptr;
}

const FpsTool* DebugPanel::FpsMeter() const {
    // Looks the meter up on each call and keeps no pointer, so a meter that was removed or
    // disabled simply comes back as null.
    return GameViewController::HasInstance() ? FpsTool::LiveOn(GameViewController::Instance().GetNode()) : nullptr;
}

void DebugPanel::BuildInterface() {
    // The pad and the options exclude each other, with the pad first. The meter and the ad window
    // are drawn independently of both, so they stay visible while a code is being typed.
    if (askingCode) {
        BuildCodePad();
    } else if (gameCtrl->BackDoor()->IsDebugPanelInited()) {
        BuildOptions();
    }
    if (const FpsTool* meter = FpsMeter()) {
        BuildFps(*meter);
    }
    if (showAdInspector) {
        BuildAdInspector();
    }
}

void DebugPanel::BuildAdInspector() {
    ImGui::SetNextWindowPos({60, 900}, ImGuiCond_Appearing);
    ImGui::SetNextWindowSize({630, 0}, ImGuiCond_Appearing);
    // Passing the flag gives the window a close button, and ImGui sets the flag to false when it
    // is pressed.
    ImGui::Begin("Ad inspector", &showAdInspector, ImGuiWindowFlags_NoCollapse);
    const AdNetwork* ads = Services().ads.get();
    if (!ads) {
        ImGui::TextUnformatted("no ad network");
    } else {
        for (const auto& [unit, state] : ads->UnitStates()) {
            // The names go in as arguments of a fixed format, so a percent sign in a unit name is
            // printed and not read as a format code.
            ImGui::Text("%s  %s", unit.c_str(), state.c_str());
        }
    }
    ImGui::End();
}

void DebugPanel::BuildCodePad() {
    ImGui::SetNextWindowPos({60, 400}, ImGuiCond_Appearing);
    ImGui::SetNextWindowSize({630, 0}, ImGuiCond_Appearing);
    ImGui::Begin("Back door", nullptr, ImGuiWindowFlags_NoCollapse);
    // The prompt is a string_view, so its end is passed explicitly and no terminating zero is
    // relied on.
    ImGui::TextUnformatted(kCodePrompt.data(), kCodePrompt.data() + kCodePrompt.size());
    // The decimal filter also lets through signs and points, which SubmitCode drops.
    ImGui::InputText("##code", &typed, ImGuiInputTextFlags_CharsDecimal | ImGuiInputTextFlags_Password);
    if (ImGui::Button("OK")) {
        SubmitCode(typed);
    }
    ImGui::SameLine();
    if (ImGui::Button("Cancel")) {
        // Cancel goes the same way as OK with an empty code, so the back door still gets its
        // callback and the pad closes.
        SubmitCode({});
    }
    ImGui::End();
}

void DebugPanel::BuildOptions() {
    // Folded, the panel is a small tab in the top corner, clear of the game's own controls, which stay tappable
    // around it; open, it covers most of the screen.
    ImGui::SetNextWindowPos(collapsed ? ImVec2{0, 0} : ImVec2{20, 80}, ImGuiCond_Always);
    // Position and size must be set before Begin, so they follow the fold state read during the
    // previous build; a click on the title bar changes the layout one build later. A height of 0
    // lets ImGui fit the content.
    ImGui::SetNextWindowSize(collapsed ? ImVec2{kFoldedWidth, 0} : ImVec2{710, 1100}, ImGuiCond_Always);
    // Applies on first use only, so the window starts folded and afterwards obeys the player.
    ImGui::SetNextWindowCollapsed(collapsed, ImGuiCond_FirstUseEver);
    const bool open = ImGui::Begin("Debug");
    collapsed = ImGui::IsWindowCollapsed();
    if (!open) {
        // ImGui requires End after each Begin, even when Begin reports a folded window.
        ImGui::End();
        return;
    }
    for (const std::string& category : options->Categories()) {
        if (!ImGui::CollapsingHeader(category.c_str(), ImGuiTreeNodeFlags_DefaultOpen)) {
            continue;
        }
        for (const DebugOption& option : options->Options()) {
            // The options are scanned once per category and appear under it in list order. The
            // skip comes before PushID, so every push below still meets its PopID.
            if (option.category != category) {
                continue;
            }
            // The number, decimal and text fields share labels such as "##value"; the pushed name
            // gives each its own ID, without which ImGui would mix up their input.
            ImGui::PushID(option.name.c_str());
            switch (option.kind) {
            case DebugOptionKind::Button:
                if (ImGui::Button(option.label.c_str())) {
                    option.run();
                }
                break;
            case DebugOptionKind::Switch:
            case DebugOptionKind::OnOff: {
                bool on = option.get() != 0;
                if (ImGui::Checkbox(option.label.c_str(), &on)) {
                    option.set(on ? 1 : 0);
                }
                break;
            }
            case DebugOptionKind::Number: {
                // Options hand out their numbers in a floating type, so the value is rounded and
                // not cut: 2.6 is shown as 3.
                int value = static_cast<int>(std::lround(option.get()));
                ImGui::TextUnformatted(option.label.c_str());
                if (ImGui::InputInt("##value", &value, 1, 100, ImGuiInputTextFlags_EnterReturnsTrue)) {
                    if (option.hasRange) {
                        // Typed input can fall outside the limits and is pulled back before it is
                        // stored: with a range of 1 to 50, 80 becomes 50.
                        value = std::clamp(value, static_cast<int>(option.min), static_cast<int>(option.max));
                    }
                    option.set(value);
                }
                break;
            }
            case DebugOptionKind::Decimal: {
                float value = static_cast<float>(option.get());
                ImGui::TextUnformatted(option.label.c_str());
                if (ImGui::SliderFloat("##value", &value, static_cast<float>(option.min),
                                       static_cast<float>(option.max))) {
                    option.set(value);
                }
                break;
            }
            case DebugOptionKind::Text: {
                std::string text = option.getText();
                ImGui::TextUnformatted(option.label.c_str());
                if (ImGui::InputText("##text", &text)) {
                    option.setText(text);
                }
                break;
            }
            }
            ImGui::PopID();
        }
    }
    ImGui::End();
}

void DebugPanel::BuildFps(const FpsTool& meter) {
    ImGui::SetNextWindowPos({20, 240}, ImGuiCond_Always);
    ImGui::SetNextWindowBgAlpha(0);
    // The "##" keeps the name as an ID only, and NoInputs lets touches pass through to whatever
    // lies beneath the readings.
    ImGui::Begin("##fps", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoInputs | ImGuiWindowFlags_AlwaysAutoResize);
    ImGui::TextColored({1, 0, 0, 1}, "Fps :  %s", meter.GetFpsInfo().c_str());
    ImGui::TextColored({1, 0, 0, 1}, "Memory :  %s", meter.GetMemoryInfo().c_str());
    ImGui::TextColored({1, 0, 0, 1}, "Texture Memory :  %s", meter.GetTextureMemoryInfo().c_str());
    ImGui::TextColored({1, 0, 0, 1}, "Unused Memory :  %s", meter.GetUnusedMemoryInfo().c_str());
    ImGui::End();
}

VELMORA_COMPONENT(DebugPanel);

} // namespace Velmora
