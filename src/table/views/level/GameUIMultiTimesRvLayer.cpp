/*
 * Shows the level's reward multiplier offer as a small state machine over
 * MultiTimesRvInLevelController. Init hides nothing by itself but resets the state; once enough
 * steps are counted and an ad is ready, the offer enters BeforeRv. Tapping it opens the video
 * window and returns to Init, and OnReveal then moves on to AfterRv with the multiplier, or back
 * to BeforeRv when the window was closed without a video. State changes go through EnterNewState,
 * which picks the clip and the parent node, above or below the play area.
 */
#include "table/views/level/GameUIMultiTimesRvLayer.h"

#include "data/config/ConfigRecords.h"
#include "data/config/SoundConfigManager.h"
#include "data/config/TextConfigManager.h"
#include "economy/logic/ItemHelper.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/SpriteImage.h"
#include "home/views/GlobalRewardsTip.h"
#include "play/GameCtrl.h"
#include "services/logic/MultiTimesRvInLevelController.h"
#include "table/views/level/BaseGameUI.h"
#include "ui/data/BaseGameUIData.h"
#include "ui/window/UIUtil.h"
#include "utils/Debugger.h"
#include "utils/TextFormat.h"

namespace Velmora {

// Looked up on each use instead of being stored, so callers have to handle null when there is no
// game.
MultiTimesRvInLevelController* GameUIMultiTimesRvLayer::Offer() {
    GameCtrl* game = GameCtrl::Instance();
    return game ? game->MultiTimesRvInLevelCtrl() : nullptr;
}

void GameUIMultiTimesRvLayer::Init(BaseGameUI* pGameUI) {
    gameUI = pGameUI;
    // Must come before EnterNewState: it sets the state to None, without which a layer already in
    // Init would skip the change and keep its old clip and parent.
    InitData();
    if (showDetailsBtn) {
        // Clearing first keeps a second Init from making one tap run the handler twice.
        showDetailsBtn->RemoveAllListeners();
        showDetailsBtn->AddListener({this, &GameUIMultiTimesRvLayer::ShowRewardDetails});
    }
    if (showRvUIBtn) {
        showRvUIBtn->RemoveAllListeners();
        showRvUIBtn->AddListener({this, &GameUIMultiTimesRvLayer::ShowRvUI});
    }
    EnterNewState(MultiTimesRvInLevelState::Init, true);
}

void GameUIMultiTimesRvLayer::InitData() {
    closeToOpenCount = 0;
    stateInView = MultiTimesRvInLevelState::None;
    hasShowAppearAni = false;
}

bool GameUIMultiTimesRvLayer::HasRewardOfThisLevel() const {
    const MultiTimesRvInLevelController* offer = Offer();
    return offer && offer->RewardType() != MultiTimesRvInLevelRewardType::None;
}

void GameUIMultiTimesRvLayer::UpdateRewardIcon() {
    if (!HasRewardOfThisLevel()) {
        return;
    }
    const int itemId = Offer()->GetRewardItemId();
    if (itemId <= 0) {
        Debugger::LogDError("error in UpdateRewardIcon");
        return;
    }
    if (rewardIconImage) {
        UIUtil::SetSpriteByKey(rewardIconImage.Get(), ItemConfigMgr::GetItemConfig(itemId).IconName);
    }
}

void GameUIMultiTimesRvLayer::AddDealCardStep() {
    ++closeToOpenCount;
}

void GameUIMultiTimesRvLayer::TryShowBeforeRvItem() {
    MultiTimesRvInLevelController* offer = Offer();
    // HasRewardOfThisLevel comes first because it also proves `offer` is not null for the calls
    // after it. The step count has to match exactly: with a position of 5 the offer can show while
    // the count is 5, and if no ad is ready by then, the sixth step passes it by.
    if (!HasRewardOfThisLevel() || stateInView != MultiTimesRvInLevelState::Init || !offer->IsRvAdsReady() ||
        closeToOpenCount != offer->PosInCloseArea()) {
        return;
    }
    EnterNewState(MultiTimesRvInLevelState::BeforeRv, true);
    offer->OnShowRvItem();
}

void GameUIMultiTimesRvLayer::UpdateRewardTimes(int times) {
    if (!HasRewardOfThisLevel() || !rewardTimesText) {
        return;
    }
    // A multiplier below 2 clears the text; 3 gives "x3" in score sprites.
    rewardTimesText->SetText(times < 2 ? std::string()
                                       : TextConfigManager::GetScoreSpriteText(FormatText("x{0}", times)));
}

void GameUIMultiTimesRvLayer::EnterNewState(MultiTimesRvInLevelState targetState, bool withAni) {
    // Entering the current state again is ignored, so a running clip is not restarted.
    if (stateInView == targetState) {
        return;
    }
    stateInView = targetState;
    if (!withAni) {
        Debugger::LogDError("error in EnterNewState");
        return;
    }
    bool above = false;
    // "Init" also serves any state that has no clip of its own below.
    std::string clip = "Init";
    if (targetState == MultiTimesRvInLevelState::BeforeRv) {
        clip = "Loop";
        // The appearance and its sound play once between calls of InitData; later entries into
        // BeforeRv go straight to "Loop".
        if (!hasShowAppearAni) {
            hasShowAppearAni = true;
            SoundConfigManager::Instance().PlayAudio(SoundConfigEnum::au_game_multiply_icon_show);
            const BaseGameUIData* record = gameUI ? gameUI->BaseUIData() : nullptr;
            // A missing record counts as right-handed.
            clip = !record || record->isRightHanded ? "AppearRight" : "AppearLeft";
        }
        above = true;
    } else if (targetState == MultiTimesRvInLevelState::AfterRv) {
        clip = "Opening";
    }
    if (animator) {
        animator->Play(clip);
    }
    SetParentNode(above ? parentNodeAboveGamePlay.Get() : parentNodeBelowGamePlay.Get());
    if (above) {
        // Over the table while it swims in, then back under the cards.
        Routines::StopTimers(*this);
        Routines::After(*this, 2, {this, [this] { OnAppearAnimationOver(); }});
    }
}

void GameUIMultiTimesRvLayer::ShowRvUI() {
    const BaseGameUIData* record = gameUI ? gameUI->BaseUIData() : nullptr;
    if (!record || !record->ShowMultiRewardRVInLevelUI) {
        Debugger::LogDError("error in ShowRvUI");
        return;
    }
    record->ShowMultiRewardRVInLevelUI();
    if (MultiTimesRvInLevelController* offer = Offer()) {
        offer->OnClickShowRVInLevelUI();
    }
    // Back to Init while the window is open; OnReveal accepts this state and settles what comes
    // next.
    EnterNewState(MultiTimesRvInLevelState::Init, true);
}

void GameUIMultiTimesRvLayer::ShowRewardDetails() {
    MultiTimesRvInLevelController* offer = Offer();
    GlobalRewardsTip* tip = GlobalRewardsTip::Instance();
    // The tip needs a level in play, the offer for its item and multiplier, and the reward layer
    // as its anchor; without any one of them the tap does nothing.
    if (!gameUI || gameUI->GameLifeState() != GameLevelLifeState::InGame || !offer || !tip || !rewardLayerAfterRv) {
        return;
    }
    const std::string text = TextConfigManager::GetSpriteTextByItemId(offer->GetRewardItemId()) +
                             TextConfigManager::GetScoreSpriteText(FormatText("x{0}", offer->RewardTimes())) + "  " +
                             TextConfigManager::Instance().GetText("Multiply_with_ad_reward_icon");
    tip->ShowTextContent(rewardLayerAfterRv->WorldPosition(), text, {}, 0, 2);
}

void GameUIMultiTimesRvLayer::OnReveal() {
    MultiTimesRvInLevelController* offer = Offer();
    if (!offer ||
        (stateInView != MultiTimesRvInLevelState::Init && stateInView != MultiTimesRvInLevelState::BeforeRv)) {
        return;
    }
    // A multiplier above 1 is taken as won: its text is written before the opening clip starts.
    // Otherwise, a window closed without the video brings the offer back, and if it is still in
    // BeforeRv nothing changes.
    if (offer->RewardTimes() > 1) {
        UpdateRewardTimes(offer->RewardTimes());
        EnterNewState(MultiTimesRvInLevelState::AfterRv, true);
    } else if (offer->CloseWithoutRvInLevel()) {
        EnterNewState(MultiTimesRvInLevelState::BeforeRv, true);
    }
}

void GameUIMultiTimesRvLayer::SetParentNode(Node* parentNode) {
    if (parentNode && GetNode().Parent() != parentNode) {
        // Keeping the world pose holds the layer in place on screen while its parent changes.
        GetNode().SetParent(parentNode, Keep::WorldPose);
    }
}

void GameUIMultiTimesRvLayer::OnAppearAnimationOver() {
    SetParentNode(parentNodeBelowGamePlay.Get());
}

void GameUIMultiTimesRvLayer::UpdateMultiTimesCount(int timesCount) {
    if (rewardTimesText) {
        // Writes the bare number, with no "x" and no check for an offer, unlike UpdateRewardTimes
        // on the same label.
        rewardTimesText->SetText(std::to_string(timesCount));
    }
}

VELMORA_COMPONENT(GameUIMultiTimesRvLayer);

} // namespace Velmora
