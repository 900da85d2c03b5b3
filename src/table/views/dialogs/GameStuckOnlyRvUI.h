#pragma once

#include <memory>

#include "ui/window/UIWindowBase.h"

namespace Velmora {

class Button;
class Label;
struct GameStuckUIData;

/// The stuck window that offers the magic stick alone: from the player's own sticks, for a video or for coins, with
/// a new deal and a replay beside it when the record asks for them.
class GameStuckOnlyRvUI : public UIWindowBase {
public:
    static constexpr float kRowHeight = 130.0f;
    static constexpr float kBusySeconds = 0.5f;

    void InitExternalData(const std::any& data) override;
    void CloseView() override;
    void Init();
    /// Shows the buttons that apply and answers how many ways to use the stick are shown.
    int UpdateAllButtonsState();
    /// Switches the video, coin, replay and new-deal buttons off, and on again after `duration` when it is above 0.
    void SetAllButtonDisableForAWhile(float duration);

    bool ClosedByCloseBtn() const { return closeUIByCloseBtn; }
    float WindowHeightOriginal() const { return windowHeightOriginal; }

    Handle<Button> useItemBtnInventory;
    Handle<Button> useItemBtnByRv;
    Handle<Button> useItemBtnByGold;
    Handle<Label> goldCostText;
    Handle<Button> newDealBtn;
    Handle<Button> replayBtn;
    Handle<Button> closeBtn;
    Handle<Node> panel;
    Handle<Node> totalCountLayer;
    Handle<Label> totalCountText;
    VELMORA_FIELDS(useItemBtnInventory, useItemBtnByRv, useItemBtnByGold, goldCostText, newDealBtn, replayBtn, closeBtn,
                   panel, totalCountLayer, totalCountText)

private:
    void UseItemFromInventory();
    void UseItemByRv();
    void UseItemByGold();
    void OnClickNewDeal();
    void OnClickReplay();
    void CloseByCloseBtn();
    void SetButtonsEnable(bool isEnable);

    std::shared_ptr<GameStuckUIData> uiData;
    bool closeUIByCloseBtn = false;
    float windowHeightOriginal = 0;
    RoutineHandle enableAgain;
    VELMORA_ACTIONS(UseItemFromInventory, UseItemByRv, UseItemByGold, OnClickNewDeal, OnClickReplay, CloseByCloseBtn)
};

} // namespace Velmora
