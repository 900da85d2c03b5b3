#pragma once

#include "engine/core/Callback.h"
#include "engine/core/DateTime.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace Velmora {

class Button;
class MiniGamePuzzleCtrl;
class Node;
class SimpleCountDown;

/// The puzzle's button on the home screen: a piece icon, the time left and a red point while a reward waits. The
/// home screen places the template `events/MiniGamePuzzleEntrance`, hands it the tap (usually
/// `GameViewController::ShowMiniGamePuzzleUI`) and locks it with its other buttons.
class MiniGamePuzzleEntranceUI : public Component {
public:
    /// Takes the puzzle, makes `callBack` the button's only listener when given, and refreshes.
    void Init(MiniGamePuzzleCtrl* puzzleCtrl, Action<> callBack = nullptr);
    /// The red point shows while a step can be claimed.
    void RefreshData();
    void HideBubble();
    void SetButtonState(bool enabled);
    void ShowRedPoint(bool isShow);
    void StartCountDown(DateTime endTime, Action<> onCountDownFinish = nullptr);

    Handle<Button> iconButton;
    Handle<Node> redPoint;
    Handle<Node> bubble;
    Handle<SimpleCountDown> countDown;
    VELMORA_FIELDS(iconButton, redPoint, bubble, countDown)

private:
    MiniGamePuzzleCtrl* puzzle = nullptr;
};

} // namespace Velmora
