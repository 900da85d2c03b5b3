/*
 * Drives the entrance's button, red point, bubble and countdown, each skipped when its handle is
 * empty.
 */
#include "events/views/MiniGamePuzzleEntranceUI.h"

#include "data/config/TextConfigManager.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "events/logic/MiniGamePuzzleCtrl.h"
#include "home/views/SimpleCountDown.h"

namespace Velmora {

void MiniGamePuzzleEntranceUI::Init(MiniGamePuzzleCtrl* puzzleCtrl, Action<> callBack) {
    // A plain pointer kept for later RefreshData calls, so the puzzle has to outlive its use here;
    // null is accepted and hides the red point.
    puzzle = puzzleCtrl;
    // Without a callback the listeners already on the button stay. With one, both the listeners
    // and `action` are emptied first, or a second Init would make one tap answer twice.
    if (callBack && iconButton) {
        iconButton->RemoveAllListeners();
        iconButton->action.clear();
        iconButton->AddListener(std::move(callBack));
    }
    RefreshData();
}

void MiniGamePuzzleEntranceUI::RefreshData() {
    ShowRedPoint(puzzle && puzzle->CheckCanClaimReward());
}

void MiniGamePuzzleEntranceUI::HideBubble() {
    if (bubble) {
        bubble->SetActive(false);
    }
}

void MiniGamePuzzleEntranceUI::SetButtonState(bool enabled) {
    if (iconButton) {
        iconButton->interactable = enabled;
    }
}

void MiniGamePuzzleEntranceUI::ShowRedPoint(bool isShow) {
    if (redPoint) {
        redPoint->SetActive(isShow);
    }
}

void MiniGamePuzzleEntranceUI::StartCountDown(DateTime endTime, Action<> onCountDownFinish) {
    if (countDown) {
        countDown->Init(endTime, std::move(onCountDownFinish), 1, {},
                        TextConfigManager::Instance().GetText("countdown_finished"));
    }
}

VELMORA_COMPONENT(MiniGamePuzzleEntranceUI);

} // namespace Velmora
