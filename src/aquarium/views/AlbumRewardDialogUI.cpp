/*
 * Shows the reward of one box and pays it when the player collects. InitExternalData takes the
 * record and clears the two run-once flags, BeforeOpen draws the reward and keeps its class, id
 * and amount, and Collect uses these for the flight once GrantBox has paid. AfterClose then hands
 * control back through the record's close action.
 */
#include "aquarium/views/AlbumRewardDialogUI.h"

#include <fmt/format.h>

#include "aquarium/logic/AquariumController.h"
#include "aquarium/views/AquariumViewLog.h"
#include "data/config/SoundConfigManager.h"
#include "data/config/TextConfigManager.h"
#include "economy/logic/ItemHelper.h"
#include "economy/logic/PlayerPropertyCtrl.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/SpriteImage.h"
#include "home/views/FlyItemMgr.h"
#include "play/GameCtrl.h"
#include "ui/window/UIUtil.h"

namespace Velmora {

bool AlbumRewardDialogUI::GrantBox(const AquariumsRewardConfig& box) {
    GameCtrl* game = GameCtrl::Instance();
    AquariumController* store = game ? game->Aquarium() : nullptr;
    PlayerPropertyCtrl* property = game ? game->PlayerProperty() : nullptr;
    // Both services are checked before anything changes, so false means that nothing was granted
    // and no claim was stored.
    if (!store || !property) {
        return false;
    }
    const int aquariumId = store->CurrentAquariumID();
    // A win animation is unlocked and put to use at once, and RewardValue plays no part in it; any
    // other class is added as an item in that amount.
    if (ItemHelper::GetItemClass(box.RewardType) == static_cast<int>(ItemClass::eWinAni)) {
        property->UnlockAni(box.RewardType);
        property->UseCardAni(box.RewardType);
    } else {
        property->AddItem(box.RewardType, box.RewardValue, ItemGotSourceType::AlbumRewardBox, false);
    }
    store->SetAquariumBox(aquariumId, box.ID);
    LogAquariumViewEvent("AlbumMainDialog", "GetBoxReward",
                         fmt::format("aquariumId == {}  boxId == {}", aquariumId, box.ID));
    return true;
}

void AlbumRewardDialogUI::InitExternalData(const std::any& data) {
    UIWindowBase::InitExternalData(data);
    // The pointer form of any_cast gives null for another type instead of throwing. Such data
    // leaves an empty record, for which BeforeOpen fills in nothing and Collect just closes.
    const auto* given = std::any_cast<AlbumRewradDialogData>(&data);
    record = given ? *given : AlbumRewradDialogData{};
    isClick = false;
    closeActionRun = false;
    if (collectBtn) {
        collectBtn->SetListener({this, &AlbumRewardDialogUI::Collect});
    }
}

void AlbumRewardDialogUI::BeforeOpen() {
    SoundConfigManager::PlayAudio("au_AlbumBoxGetReward");
    const AquariumsRewardConfig* box = record.config;
    if (!box) {
        return;
    }
    // Only gold shows its amount; itemClass, kept for Collect, decides separately whether
    // something flies.
    const bool coins = box->RewardType == ItemConst::GoldID;
    itemClass = ItemHelper::GetItemClass(box->RewardType);
    itemId = box->RewardType;
    itemNum = box->RewardValue;
    UIUtil::SetSpriteByKey(boxImg.Get(), box->AlbumBoxImgOpened);
    if (coinObj) {
        coinObj->SetActive(coins);
    }
    if (otherObj) {
        otherObj->SetActive(!coins);
    }
    if (coinNum) {
        coinNum->SetText(fmt::format("+{}", itemNum));
    }
    if (otherText) {
        otherText->SetText(coins ? std::string() : TextConfigManager::Instance().GetText(box->AlbumBoxSpecialNotice));
    }
}

void AlbumRewardDialogUI::Collect() {
    SoundConfigManager::PlayAudio("au_common_click");
    if (isClick || GetCurrentButtonLockState() || IsClosing()) {
        return;
    }
    // Set before the grant, so a further tap during the flight or the closing cannot pay again.
    isClick = true;
    if (!record.config || !GrantBox(*record.config)) {
        CloseUI();
        return;
    }
    FlyItemMgr* fly = FlyItemMgr::Instance();
    if (itemClass == static_cast<int>(ItemClass::eCurrency) && fly) {
        const Vec2 from = flyStart ? flyStart->WorldPosition() : GetNode().WorldPosition();
        LockAllButton();
        // The flight is given CloseUI as its callback, so this path returns with the window still
        // open and its buttons locked.
        fly->FlyAddItem(from, CommonRewardItemData(itemId, itemNum), {this, &AlbumRewardDialogUI::CloseUI}, -1, 1);
        return;
    }
    CloseUI();
}

void AlbumRewardDialogUI::DoAndroidBack() {
    // The box has opened and shows its reward: closing it unpaid would leave the album drawing the box as taken.
    if (TvUiMgrData() && TvUiMgrData()->canResponseToAndroidBack) {
        Collect();
    }
}

void AlbumRewardDialogUI::CloseUI() {
    if (IsClosing()) {
        return;
    }
    // The window's own "Close" plays; its end runs the box's close step.
    CloseView();
}

void AlbumRewardDialogUI::RunCloseAction() {
    if (closeActionRun) {
        return;
    }
    // Set before the call, so a close step that leads back here does not run twice.
    closeActionRun = true;
    if (record.closeAction) {
        record.closeAction();
    }
}

void AlbumRewardDialogUI::AfterClose() {
    // The back key, or any other way out, still hands the album its next box.
    RunCloseAction();
    UIWindowBase::AfterClose();
}

VELMORA_COMPONENT(AlbumRewardDialogUI);

} // namespace Velmora
