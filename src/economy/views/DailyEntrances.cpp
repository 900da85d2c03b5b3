/*
 * Shows the two daily entrances and fills them from the controllers passed in. The challenge
 * entrance keeps no controller and is handed one at each refresh. The bonus entrance stores its
 * controller and tap action in Init, so its bubble cannot show before Init has run. Scene handles
 * are tested before use, so a prefab may leave one unbound.
 */
#include "economy/views/DailyEntrances.h"

#include <fmt/format.h>

#include "data/app/AppServiceHelper.h"
#include "data/config/SoundConfigManager.h"
#include "economy/logic/DailyBonusCtrl.h"
#include "economy/logic/DailyChallengeCtrl.h"
#include "engine/anim/Tween.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "home/views/BaseProgressBarUIController.h"

namespace Velmora {

void DailyChallengeButton::Init(Action<> click) {
    if (btn) {
        btn->SetListener(std::move(click));
    }
}

// A null calendar counts as locked. The labels are then left alone, so the hidden button keeps its
// last date and progress.
void DailyChallengeButton::Refresh(DailyChallengeCtrl* calendar) {
    const bool unlocked = calendar && calendar->IsDailyChallengeUnlocked();
    GetNode().SetActive(unlocked);
    if (!unlocked) {
        return;
    }
    if (dateTxt) {
        // Padded to two digits: the 7th reads "07".
        dateTxt->SetText(fmt::format("{:02}", calendar->GetDateTime().Day()));
    }
    const auto [fraction, text] = calendar->GetCurProgress();
    if (progressBar) {
        progressBar->UpdateProgress(fraction, false);
        progressBar->UpdateDisplayContent(text);
    }
    if (redPoint) {
        redPoint->SetActive(fraction < 1);
    }
}

void DailyChallengeButton::LockButton() {
    if (btn) {
        btn->interactable = false;
    }
}

void DailyChallengeButton::UnLockButton() {
    if (btn) {
        btn->interactable = true;
    }
}

void DailyBonusEntranceUI::Init(Action<> click, DailyBonusCtrl* ctrl) {
    clickAction = std::move(click);
    // Kept as a bare pointer, so the controller has to outlive this component.
    bonus = ctrl;
    if (iconBtn) {
        iconBtn->SetListener({this, &DailyBonusEntranceUI::Clicked});
    }
    RefreshData();
}

void DailyBonusEntranceUI::Clicked() {
    HideBubble();
    if (clickAction) {
        clickAction();
    }
}

void DailyBonusEntranceUI::RefreshData() {
    if (RedPoint) {
        RedPoint->SetActive(bonus && bonus->CanClaimToday());
    }
}

void DailyBonusEntranceUI::ShowBubble() {
    // The last test keeps a repeated call from restarting the pop while the bubble is up.
    if (!Tips || !bonus || !bonus->CanClaimToday() || Tips->IsActiveSelf()) {
        return;
    }
    // The scale drops to 0 before the node is activated, so the bubble does not flash at full
    // size.
    Tips->SetScale(0);
    Tips->SetActive(true);
    Tweens::Scale(*Tips, 1, 0.5f);
    // Registered once, however often the bubble pops up.
    if (!hasRegisterTouchEvent) {
        hasRegisterTouchEvent = true;
        AppServiceHelper::AddOnInputTouch("OnAnyTouch", {this, &DailyBonusEntranceUI::HideBubble});
    }
}

void DailyBonusEntranceUI::HideBubble() {
    if (Tips) {
        Tips->SetActive(false);
    }
}

void DailyBonusEntranceUI::SetButtonState(bool on) {
    if (iconBtn) {
        iconBtn->interactable = on;
    }
}

VELMORA_COMPONENT(DailyChallengeButton);
VELMORA_COMPONENT(DailyBonusEntranceUI);

} // namespace Velmora
