/*
 * Fills a window for a won background from callbacks in its record, so that granting, looking up
 * and flying the background stay with the caller. The grant happens while the window is filled,
 * before the player chooses anything. Apply, later and the Android back key all start the
 * picture's flight before they close the window; apply alone also broadcasts the new background's
 * config. The record's close action runs once the window has closed.
 */
#include "economy/views/BackgroundUnlockUI.h"

#include "data/config/SoundConfigManager.h"
#include "economy/logic/PlayerPropertyCtrl.h"
#include "engine/ui/Button.h"
#include "engine/ui/SpriteImage.h"
#include "ui/window/UIUtil.h"

namespace Velmora {

// ---- A background won ----

void BackgroundUnlockUI::InitExternalData(const std::any& record) {
    UIWindowBase::InitExternalData(record);
    // The pointer form of any_cast gives null for an empty or foreign record instead of throwing.
    // The data is then reset, so a reused window keeps no callbacks from an earlier opening.
    const auto* given = std::any_cast<BackgroundUnlockUIData>(&record);
    hasData = given != nullptr;
    data = given ? *given : BackgroundUnlockUIData{};
    if (!hasData) {
        return;
    }
    if (data.AddBackground && data.GetLevelRewardId) {
        // This grants on each call with a matching record, whichever button is pressed later.
        data.AddBackground(data.GetLevelRewardId());
    }
    if (picture && data.GetLevelRewardId && data.GetBackgroundDataById) {
        const BackgroundData background = data.GetBackgroundDataById(data.GetLevelRewardId());
        if (background.configData) {
            UIUtil::SetSpriteByKey(picture.Get(), background.configData->BgSmallName);
        }
    }
    if (applyBtn) {
        applyBtn->SetListener({this, [this] {
                                   UIUtil::PlayClickSound();
                                   OnApplyBtnClicked();
                               }});
    }
    if (laterBtn) {
        laterBtn->SetListener({this, [this] {
                                   UIUtil::PlayClickSound();
                                   OnLaterBtnClicked();
                               }});
    }
}

void BackgroundUnlockUI::BeforeOpen() {
    UIWindowBase::BeforeOpen();
    SoundConfigManager::PlayAudio("au_common_boxOpen");
}

void BackgroundUnlockUI::FlyBackground() {
    if (!data.flyBackground || !data.GetLevelRewardId) {
        return;
    }
    // The flight starts at the picture's node, hence the call before CloseView. The finish
    // callback only broadcasts and reads no member.
    data.flyBackground(data.GetLevelRewardId(), picture ? &picture->GetNode() : nullptr, 1,
                       {this, [] { UIUtil::Broadcast("ui_backgroundunlock_flybackground_finish"); }},
                       BACKGROUND_START_SCALE_RATIO);
}

void BackgroundUnlockUI::OnApplyBtnClicked() {
    FlyBackground();
    CloseView();
    if (data.GetLevelRewardId && data.GetBackgroundDataById) {
        const BackgroundData background = data.GetBackgroundDataById(data.GetLevelRewardId());
        if (background.configData) {
            UIUtil::Broadcast("theme_bg_changed", *background.configData);
        }
    }
}

void BackgroundUnlockUI::OnLaterBtnClicked() {
    FlyBackground();
    CloseView();
}

void BackgroundUnlockUI::DoAndroidBack() {
    FlyBackground();
    UIWindowBase::DoAndroidBack();
}

void BackgroundUnlockUI::AfterClose() {
    // The owner's action runs before the base class finishes its own closing work.
    if (data.closeViewAction) {
        data.closeViewAction();
    }
    UIWindowBase::AfterClose();
}

void BackgroundUnlockUI::LockAllButton() {
    UIWindowBase::LockAllButton();
    for (const Handle<Button>& button : {applyBtn, laterBtn}) {
        if (button) {
            button->interactable = false;
        }
    }
}

void BackgroundUnlockUI::UnLockAllButton() {
    UIWindowBase::UnLockAllButton();
    for (const Handle<Button>& button : {applyBtn, laterBtn}) {
        if (button) {
            button->interactable = true;
        }
    }
}

VELMORA_COMPONENT(BackgroundUnlockUI);

} // namespace Velmora
