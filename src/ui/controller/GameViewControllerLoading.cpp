#include "play/GameCtrl.h"
#include "ui/controller/GameViewController.h"

namespace Velmora {

void GameViewController::ShowLaunchLoading() {}

Routine GameViewController::InitData(LoadProgress progress) {
    constexpr int kSteps = 10;
    for (int step = 1; step <= kSteps; ++step) {
        co_await NextFrame();
        if (progress) {
            progress(step, kSteps);
        }
    }
}

} // namespace Velmora
