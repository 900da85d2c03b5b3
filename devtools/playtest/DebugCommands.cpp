#include "DebugCommands.h"

#include <stdexcept>
#include <string>

#include "Driver.h"
#include "play/GameCtrl.h"
#include "tools/logic/BackDoorCtrl.h"
#include "tools/views/debug/DebugPanel.h"

namespace Velmora {

namespace {

Driver::Answer State(DebugPanel* panel) {
    const BackDoorCtrl* door = GameCtrl::Instance()->BackDoor();
    return Driver::Answer{{"taps", door->HiddenTapCount()},
                          {"askingCode", panel != nullptr && panel->IsAskingCode()},
                          {"panel", door->IsDebugPanelInited()}};
}

} // namespace

void AddDebugCommands(Driver& driver) {
    driver.Add("hidden-tap", [&driver](std::string_view arguments) {
        if (GameCtrl::Instance() == nullptr || GameCtrl::Instance()->BackDoor() == nullptr) {
            throw std::runtime_error("the game has not started");
        }
        const int times = arguments.empty() ? 1 : std::stoi(std::string(arguments));
        DebugPanel* panel = nullptr;
        for (int i = 0; i < times; ++i) {
            if (DebugPanel* asked = DebugPanel::OnHiddenButtonTap(GameCtrl::Instance())) {
                panel = asked;
            }
            driver.Frame();
        }
        return State(panel);
    });
    driver.Add("enter-code", [&driver](std::string_view arguments) {
        DebugPanel* panel = DebugPanel::Show(GameCtrl::Instance());
        panel->SubmitCode(std::string(arguments));
        driver.Frame();
        return State(panel);
    });
}

} // namespace Velmora
