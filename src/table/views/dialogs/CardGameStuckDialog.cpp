#include "table/views/dialogs/CardGameStuckDialog.h"

#include "data/config/SoundConfigManager.h"
#include "data/config/TextConfigManager.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/SpriteImage.h"
#include "play/GameCtrl.h"
#include "table/views/dialogs/WindowRecord.h"
#include "ui/data/GameStuckUIData.h"
#include "ui/window/UIUtil.h"

namespace Velmora {

namespace {

void Show(const Handle<Node>& node, bool shown) {
    if (node) {
        node->SetActive(shown);
    }
}

void Click() {
    SoundConfigManager::Instance().PlayAudio(SoundConfigEnum::au_common_click);
}

int FinishedLevels() {
    GameCtrl* game = GameCtrl::Instance();
    return game ? game->AllFinishedLevelCount() : 0;
}

} // namespace

void CardGameStuckDialog::InitExternalData(const std::any& data) {
    UIWindowBase::InitExternalData(data);
    uiData = WindowRecord<GameStuckUIData>(data);
    SetStage(1);
    UpdateAllButtonsState();
    if (goldNum) {
        goldNum->SetText(std::to_string(uiData ? uiData->goldCost : 0));
    }
}

void CardGameStuckDialog::SetStage(int newStage) {
    stage = newStage;
    if (contentText) {
        contentText->SetText(TextConfigManager::Instance().GetText(stage == 1 ? "Deal_Stuck_Content"
                                                                              : "Deal_Stuck_Content_LoseCollect"));
    }
    Show(magicImg, stage == 1);
    if (iconImg) {
        iconImg->GetNode().SetActive(stage != 1);
        if (stage != 1 && FinishedLevels() > 2) {
            UIUtil::SetSpriteByKey(iconImg.Get(), LossIconName());
        }
    }
}

const char* CardGameStuckDialog::LossIconName() {
    // The events that could claim the loss are not running in this game, so stars are what a give-up costs.
    GameCtrl* game = GameCtrl::Instance();
    if (game && game->HasPuzzleFrag) {
        return "MiniGamePuzzle";
    }
    return "ui_item_icon_star_big";
}

void CardGameStuckDialog::UpdateAllButtonsState() {
    const bool tutorial = uiData && uiData->isTutorialLevel;
    const bool video = uiData && uiData->isRVReady;
    Show(freeGo, tutorial);
    Show(rvGo, !tutorial && video);
    Show(goldGo, !tutorial && !video);
}

void CardGameStuckDialog::OnRvBtnClick() {
    Click();
    if (!uiData) {
        return;
    }
    if (uiData->isTutorialLevel) {
        uiData->useItemByFree();
    } else if (uiData->isRVReady) {
        uiData->useItemByRvAction();
    } else {
        uiData->useItemByGold();
    }
}

void CardGameStuckDialog::OnGiveUpBtnClick() {
    Click();
    if (FinishedLevels() > 2 && stage != 2) {
        SetStage(2);
        return;
    }
    const auto record = uiData;
    CloseView();
    if (record) {
        record->giveUpAction();
    }
}

void CardGameStuckDialog::OnCloseClick() {
    Click();
    CloseView();
}

VELMORA_COMPONENT(CardGameStuckDialog);

} // namespace Velmora
