/*
 * Decides each frame whether a timed gift entrance shows, and refreshes its countdown. Init comes
 * first and leaves the entrance barred; SetCanShowState must then allow it before TryShow can
 * raise the shared flag.
 */
#include "economy/views/BasePromote.h"

#include "engine/core/Clock.h"
#include "utils/TimeSpan.h"
#include "utils/ToolMath.h"

namespace Velmora {

void BasePromote::Init(std::shared_ptr<PromoteItemUIData> record) {
    endTime = DateTime::Min();
    promoteItemUIData = std::move(record);
    isCanShow = false;
    targetState = false;
    if (promoteItemUIData && btn) {
        // Clearing first keeps a repeated Init from stacking tap handlers.
        btn->RemoveAllListeners();
        if (promoteItemUIData->ClickGift) {
            btn->AddListener(promoteItemUIData->ClickGift);
        }
    }
    // The flag is static, so this withdraws the offer for all entrances.
    enalbeGift = false;
}

bool BasePromote::MayShow() const {
    // GetTimeRemaining gives the end moment, not a duration; an end equal to now still counts.
    return isCanShow && promoteItemUIData && promoteItemUIData->HasGift && promoteItemUIData->HasGift() &&
           promoteItemUIData->GetTimeRemaining && promoteItemUIData->GetTimeRemaining() >= Clock::LocalNow();
}

void BasePromote::TryShow() {
    if (MayShow()) {
        enalbeGift = true;
    }
}

bool BasePromote::CanShow() const {
    return MayShow() && enalbeGift;
}

void BasePromote::OnUpdate() {
    const bool show = MayShow();
    if (show != targetState) {
        targetState = show;
        SetShowState(show && enalbeGift, true);
    }
    if (promoteItemUIData && promoteItemUIData->HasGift && promoteItemUIData->HasGift() && remindTimeTxt &&
        promoteItemUIData->GetTimeRemaining) {
        // The end is read anew each update, so a changed end shows at once.
        endTime = promoteItemUIData->GetTimeRemaining();
        remindTimeTxt->SetText(ToolMath::GetCountDownTime(TimeSpan::Between(endTime, Clock::LocalNow())));
    }
}

VELMORA_COMPONENT(BasePromote);

} // namespace Velmora
