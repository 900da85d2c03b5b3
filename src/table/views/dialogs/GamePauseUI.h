#pragma once

#include <memory>

#include "ui/window/UIWindowBase.h"

namespace Velmora {

class Button;
struct GamePauseUIData;

/// The pause window over the level: replay, new deal and home, each handed to the window controller's action,
/// and a close button that goes back to the level (or home, after a give-up). Rows that do not apply are hidden
/// and the panel shrinks by a row each.
class GamePauseUI : public UIWindowBase {
public:
    static constexpr float kRowHeight = 150;

    void InitExternalData(const std::any& data) override;

    /// The shown buttons follow the record; answers how many rows are hidden.
    int UpdateAllButtons();
    void SetAllButtonEnable(bool isEnable);

    Handle<Button> replayBtn;
    Handle<Button> newLevelBtn;
    Handle<Button> backHomeBtn;
    Handle<Button> closeBtn;
    Handle<Node> panel;
    VELMORA_FIELDS(replayBtn, newLevelBtn, backHomeBtn, closeBtn, panel)

private:
    void OnClickReplay();
    void OnClickNewDeal();
    void OnClickHome();
    void OnCloseClick();

    std::shared_ptr<GamePauseUIData> uiData;
    float windowHeightOriginal = 0;
    VELMORA_ACTIONS(OnClickReplay, OnClickNewDeal, OnClickHome, OnCloseClick)
};

} // namespace Velmora
