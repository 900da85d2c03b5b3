/*
 * Offers the magic stick when the player is stuck, with the choice of buttons and the panel height
 * both taken from the record. InitExternalData stores the record first, because Init and
 * UpdateAllButtonsState read it. A press on a use button switches buttons off before the record's
 * action runs, either for a moment or until the next opening, while new deal and replay also close
 * the window before handing over.
 */
#include "table/views/dialogs/GameStuckOnlyRvUI.h"

#include <string>

#include "economy/logic/ItemHelper.h"
#include "effects/ToolEffect.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "table/views/dialogs/WindowRecord.h"
#include "ui/data/GameStuckUIData.h"
#include "utils/Debugger.h"

namespace Velmora {

using KlondikeSolitaireSDK::SolitaireMode;

namespace {

bool Show(const Handle<Button>& button, bool shown) {
    if (button) {
        button->GetNode().SetActive(shown);
    }
    return shown;
}

} // namespace

void GameStuckOnlyRvUI::InitExternalData(const std::any& data) {
    UIWindowBase::InitExternalData(data);
    uiData = WindowRecord<GameStuckUIData>(data);
    if (!uiData) {
        Debugger::LogDError("error in GameStuckOnlyRvUI InitExternalData");
    }
    Init();
    SetButtonsEnable(true);
    UpdateAllButtonsState();
}

void GameStuckOnlyRvUI::Init() {
    // A stored 0 means not measured yet. The height is taken once, before UpdateAllButtonsState
    // can resize the panel.
    if (windowHeightOriginal == 0 && panel) {
        windowHeightOriginal = panel->SizeDelta().y;
    }
    const int owned = uiData && uiData->GetItemCount ? uiData->GetItemCount(ItemConst::MagicStick, true) : 0;
    if (totalCountLayer) {
        totalCountLayer->SetActive(owned > 0);
    }
    if (totalCountText && owned > 0) {
        totalCountText->SetText(std::to_string(owned));
    }
    closeUIByCloseBtn = false;
}

int GameStuckOnlyRvUI::UpdateAllButtonsState() {
    if (!uiData) {
        return 0;
    }
    int useButtons = 1;
    if (uiData->isByInventory) {
        Show(useItemBtnInventory, true);
        Show(useItemBtnByRv, false);
        Show(useItemBtnByGold, false);
    } else {
        Show(useItemBtnInventory, false);
        const bool video = Show(useItemBtnByRv, uiData->isRVReady);
        // In bet mode coins are offered even beside a ready video, so two ways can show; in other
        // modes the video replaces the coins.
        if (uiData->gameMode == SolitaireMode::Bet) {
            Show(useItemBtnByGold, true);
            useButtons = video ? 2 : 1;
        } else {
            Show(useItemBtnByGold, !video);
        }
    }
    if (goldCostText) {
        goldCostText->SetText(std::to_string(uiData->goldCost));
    }
    const int newDeal = Show(newDealBtn, uiData->isShowNewDeal) ? 1 : 0;
    const int replay = Show(replayBtn, uiData->isShowReplay) ? 1 : 0;
    // The original height stands for two rows. A bet level with video, coins, new deal and replay
    // has 4, so the panel grows by 2 * 130 = 260; a single use button with nothing beside it gives
    // 1 - 2 = -1 and shrinks it by 130.
    if (uiData->isOnlyRvOption && panel && windowHeightOriginal > 0) {
        const Vec2 size = panel->SizeDelta();
        panel->SetSizeDelta(
            {size.x, windowHeightOriginal + kRowHeight * static_cast<float>(useButtons + newDeal + replay - 2)});
    }
    return useButtons;
}

void GameStuckOnlyRvUI::SetButtonsEnable(bool isEnable) {
    for (const Handle<Button>& button : {useItemBtnByRv, useItemBtnByGold, replayBtn, newDealBtn}) {
        if (button) {
            button->interactable = isEnable;
        }
    }
}

void GameStuckOnlyRvUI::SetAllButtonDisableForAWhile(float duration) {
    // Stops the timer of an earlier press, which could otherwise switch the buttons back on in the
    // middle of this one.
    enableAgain.Stop();
    SetButtonsEnable(false);
    if (duration > 0) {
        enableAgain = After(duration, {this, [this] { SetButtonsEnable(true); }});
    }
}

void GameStuckOnlyRvUI::UseItemFromInventory() {
    SetAllButtonDisableForAWhile(kBusySeconds);
    if (uiData) {
        uiData->useItemInventory();
    }
}

void GameStuckOnlyRvUI::UseItemByRv() {
    SetAllButtonDisableForAWhile(kBusySeconds);
    if (uiData) {
        uiData->useItemByRvAction();
    }
}

void GameStuckOnlyRvUI::UseItemByGold() {
    // A duration of 0 starts no timer, so the buttons stay off until SetButtonsEnable(true) runs
    // again, as it does in InitExternalData.
    SetAllButtonDisableForAWhile(0);
    if (uiData) {
        uiData->useItemByGold();
    }
}

void GameStuckOnlyRvUI::OnClickNewDeal() {
    SetAllButtonDisableForAWhile(0);
    // Holds the record across CloseView, since the action runs after closing.
    const auto record = uiData;
    CloseView();
    if (record) {
        record->newDealAction();
    }
}

void GameStuckOnlyRvUI::OnClickReplay() {
    SetAllButtonDisableForAWhile(0);
    const auto record = uiData;
    CloseView();
    if (record) {
        record->replayLevelAction();
    }
}

void GameStuckOnlyRvUI::CloseByCloseBtn() {
    // Set before closing, so that code running during CloseView already sees how the window was
    // closed. Init clears it for the next opening.
    closeUIByCloseBtn = true;
    CloseView();
}

void GameStuckOnlyRvUI::CloseView() {
    UIWindowBase::CloseView();
    if (uiData && uiData->isOnlyRvOption) {
        StartRoutine(ToolEffect::FadeMaterialAnimation(Handle<Node>{&GetNode()}, 0.5f, 0.0f, 0.5f, 0.0f));
    }
}

VELMORA_COMPONENT(GameStuckOnlyRvUI);

} // namespace Velmora
