#pragma once

#include <memory>

#include "ui/data/MiniGamePuzzleUIData.h"
#include "ui/window/CloseOnlyWindow.h"
#include "ui/window/UIWindowBase.h"

namespace Velmora {

class Button;

/// The window that announces a new puzzle picture: play opens the puzzle, close records that it was seen. The very
/// first one only closes, whichever button is tapped.
class MiniGamePuzzleEnableUI : public UIWindowBase {
public:
    void InitExternalData(const std::any& data) override;
    void BeforeOpen() override { LockAllButton(); }
    void AfterOpen() override { UnLockAllButton(); }
    void LockAllButton() override;
    void UnLockAllButton() override;

    Handle<Button> closeButton;
    Handle<Button> playButton;
    VELMORA_FIELDS(closeButton, playButton)

private:
    void OnClickClose();
    void OnClickPlay();

    MiniGamePuzzleEnableUIData record;
    VELMORA_ACTIONS(OnClickClose, OnClickPlay)
};

/// The puzzle's help.
class MiniGamePuzzleDesUI : public CloseOnlyWindow {};

/// The notice that the last picture ended before it was whole.
class MiniGamePuzzleEndUI : public MiniGamePuzzleDesUI {};

} // namespace Velmora
