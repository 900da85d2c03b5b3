#include "DebugCommands.h"

#include <stdexcept>
#include <string>

#include "Driver.h"
#include "play/GameCtrl.h"
#include "tools/logic/BackDoorCtrl.h"
#include "tools/logic/DebugOptions.h"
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
    // `option NAME [VALUE]`: sets a number or switch of the open debug panel, or runs its button, as a tester
    // would there; answers the entry's value. Only once the panel is let in (--debug, or the code).
    driver.Add("option", [&driver](std::string_view arguments) {
        GameCtrl* game = GameCtrl::Instance();
        if (game == nullptr || game->BackDoor() == nullptr || !game->BackDoor()->IsDebugPanelInited()) {
            throw std::runtime_error("the debug panel is not open");
        }
        DebugPanel* panel = DebugPanel::Show(game);
        const std::string text(arguments);
        const size_t space = text.find(' ');
        const std::string name = text.substr(0, space);
        DebugOption* option = panel && panel->Options() ? panel->Options()->Find(name) : nullptr;
        if (option == nullptr) {
            throw std::runtime_error("no debug option " + name);
        }
        if (option->kind == DebugOptionKind::Button) {
            if (option->run) {
                option->run();
            }
        } else if (space != std::string::npos && option->set) {
            option->set(std::stod(text.substr(space + 1)));
        }
        driver.Frame();
        return Driver::Answer{{"value", option->get ? option->get() : 0.0}};
    });
    driver.Add("enter-code", [&driver](std::string_view arguments) {
        DebugPanel* panel = DebugPanel::Show(GameCtrl::Instance());
        panel->SubmitCode(std::string(arguments));
        driver.Frame();
        return State(panel);
    });
}

} // namespace Velmora
