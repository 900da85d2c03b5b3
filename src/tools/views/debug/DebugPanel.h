#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace Velmora {

class BackDoorCtrl;
class DebugOptions;
class GameCtrl;
class ImGuiLayer;
class FpsTool;

/// The debug options panel, drawn with the engine's immediate-mode layer over everything else. It lists the entries
/// of DebugOptions by category and edits them in place; before the back door lets the player in it shows only the
/// entry-code pad. The frame-rate overlay is drawn by the same layer when its option is on.
class DebugPanel : public Component {
public:
    /// At the end of loading, after the logic root's own start-up asked the back door: puts up the panel when it
    /// opened at once (a debug build, or a device that once gave the code). Returns the panel, or null.
    static DebugPanel* OnLoadingFinished(GameCtrl* gameCtrl);
    /// One tap on the settings window's hidden button; puts up the code pad on the tap that asks for it.
    static DebugPanel* OnHiddenButtonTap(GameCtrl* gameCtrl);
    /// The panel of the run, made on first call and kept across scenes.
    static DebugPanel* Show(GameCtrl* gameCtrl);
    /// The panel of the run, or null while none was put up.
    static DebugPanel* Current();
    /// What the code pad asks.
    static constexpr std::string_view kCodePrompt = "please enter password below!";

    void Init(GameCtrl* controller);
    bool IsAskingCode() const { return askingCode; }
    void AskForCode() { askingCode = true; }
    /// What the pad does with typed digits, as its OK button does.
    void SubmitCode(const std::string& digits);
    DebugOptions* Options() const { return options.get(); }
    /// Whether the frame-rate meter is up; it lives on the window controller's node.
    bool ShowsFps() const;
    /// The frame-rate meter whose readings the overlay shows, or null while it is off.
    const FpsTool* FpsMeter() const;

    void OnDestroy() override;

private:
    void BuildInterface();
    void BuildCodePad();
    void BuildOptions();
    void BuildFps(const FpsTool& meter);
    /// The ad units and their states, as the ad network reports them.
    void BuildAdInspector();

    GameCtrl* gameCtrl = nullptr;
    ImGuiLayer* layer = nullptr;
    std::unique_ptr<DebugOptions> options;
    /// The level test strip while its switch is on.
    Handle<Node> testStrip;
    bool askingCode = false;
    bool showAdInspector = false;
    bool collapsed = true;
    std::string typed;
    std::string refused;
};

} // namespace Velmora
