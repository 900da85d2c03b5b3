/*
 * Carries a won deal from the last card to its result. OnLevelPass locks the table once and starts
 * a chain of routines: StartWinAnimation settles the level and plays the win,
 * StartShowDiamondRewardAni clears the table, and StartShowLevelComplete enters the summary state.
 * The completion data made by PassLevel is handed down that chain. The two later routines stop if
 * the player has left the game meanwhile. The success effect loads asynchronously, so
 * successEffectWanted and successEffect together track whether it is wanted and whether it has
 * arrived.
 */
#include "assets/pool/AASceneObjectPool.h"
#include "data/config/SolitaireArtConfigMgr.h"
#include "data/config/SoundConfigManager.h"
#include "data/config/TextConfigManager.h"
#include "effects/ComponentBindTool.h"
#include "effects/GameEffectMgr.h"
#include "effects/OutLineEffectAdapt.h"
#include "engine/anim/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "events/logic/MiniGameBingoCtrl.h"
#include "events/logic/MiniGamePigCtrl.h"
#include "events/logic/MiniGamePuzzleCtrl.h"
#include "events/logic/MiniGameRaceCtrl.h"
#include "play/BasePlayCtrl.h"
#include "play/DailyChallengePlayCtrl.h"
#include "play/GameCtrl.h"
#include "play/IGameView.h"
#include "play/MainLevelPlayCtrl.h"
#include "services/logic/GameLogController.h"
#include "table/logic/CardDeckConfigMgr.h"
#include "table/views/PlaygroundLayer.h"
#include "table/views/PlaygroundWinAniLayer.h"
#include "table/views/level/BaseGameUI.h"
#include "table/views/level/GameUIBonusRewardItem.h"
#include "table/views/level/GameUIBottomBar.h"
#include "table/views/level/GameUIMultiTimesRvLayer.h"
#include "table/views/level/GameUITapToSkipItem.h"
#include "table/views/level/GameUITopInfo.h"
#include "ui/data/BaseCompleteData.h"
#include "ui/data/BaseGameUIData.h"
#include "utils/Debugger.h"

namespace Velmora {

namespace {

constexpr std::string_view kSuccessEffect = "Effect_WinSuccess";
/// Above the cards of the win animation, within the orders the window holds.
constexpr int kSuccessEffectOrder = 18;
/// The glow swells away and the title fades before the effect goes back.
constexpr float kSuccessEffectOut = 0.4f;

} // namespace

void BaseGameUI::OnLevelPass() {
    // A deal pays once: whatever finishes it again (quick play, auto-complete, a second routine) stops here.
    if (isLevelPassed || !playCtrl || !playground) {
        return;
    }
    // Raised before anything else, since the move handlers, the undo button and quick play all
    // read it to refuse further work.
    isLevelPassed = true;
    quickplayRoutine.Stop();
    playground->OnLevelPass();
    RemindUseItemCircle(false);
    if (topInfoItem) {
        topInfoItem->OnLevelPass(playCtrl->GetLevelScore(), playCtrl->GetLevelDuration());
    }
    if (baseUIData) {
        baseUIData->SetTopBarClickEnable(false);
    }
    SetAllBarButtonsEnable(false);
    if (bottomBarItem) {
        bottomBarItem->ShowBottomBar(false, true, false);
    }
    // On a finished level this takes the early branch of CheckAutoComplete and hides the collect
    // button.
    CheckAutoComplete();
    playground->SetAllCardsTriggerAreaEnable(false, false);
    StartDealRoutine(StartWinAnimation());
}

// Requests the success effect for the current deal. successEffectWanted blocks a second request
// and also tells the callback whether the effect is still wanted when it arrives.
void BaseGameUI::ShowSuccessEffect() {
    if (successEffectWanted || !playCtrl) {
        return;
    }
    successEffectWanted = true;
    const TextConfigManager& texts = TextConfigManager::Instance();
    // A main level puts its number in the title; any other controller gets the daily text.
    std::string title = dynamic_cast<MainLevelPlayCtrl*>(playCtrl)
                            ? texts.GetText("Win_Success_Level", {std::to_string(playCtrl->CurrentLevelID())})
                            : texts.GetText("Win_Success_Daily");
    GameEffectMgr::Instance().AddParticleToTargetLayerInEffectAsyn(
        &GetNode(), kSuccessEffect,
        {this,
         [this, title = std::move(title)](Node* effect) {
             if (!effect) {
                 return;
             }
             // Arrived after the deal moved on: it goes straight back.
             if (!successEffectWanted || successEffect) {
                 AASceneObjectPool::RecycleSceneObject(effect);
                 return;
             }
             successEffect = effect;
             if (auto* success = effect->GetComponent<Effect::UIEffectSuccess>()) {
                 success->SetTitleInfo(title);
             }
             // The frame's glow and the sparkles are looked up by name and are optional; an effect
             // without them still shows its title and animation.
             if (auto* parts = effect->GetComponent<Effect::ComponentBindTool>()) {
                 if (SpriteImage* frame = parts->GetImage("Frame")) {
                     if (auto* glow = frame->GetNode().GetComponent<Effect::OutLineEffectAdapt>()) {
                         glow->ShowEffect();
                     }
                 }
                 if (ParticleSystem* sparkles = parts->GetParticleSystem("Sparkles")) {
                     sparkles->Play();
                 }
             }
             if (auto* animator = effect->GetComponent<Animator>()) {
                 animator->Play("In");
             }
         }},
        GetBaseCanvas() + kSuccessEffectOrder);
}

void BaseGameUI::HideSuccessEffect() {
    // Cleared before the test for a node, so that a load still under way is recycled on arrival
    // instead of shown.
    successEffectWanted = false;
    Node* effect = successEffect.Get();
    if (!effect) {
        return;
    }
    // The slot is freed before the fade starts, which lets a new effect take it while the old one
    // is still leaving.
    successEffect = {};
    if (auto* parts = effect->GetComponent<Effect::ComponentBindTool>()) {
        if (SpriteImage* frame = parts->GetImage("Frame")) {
            if (auto* glow = frame->GetNode().GetComponent<Effect::OutLineEffectAdapt>()) {
                glow->HideEffect();
            }
        }
        if (ParticleSystem* sparkles = parts->GetParticleSystem("Sparkles")) {
            sparkles->Stop();
        }
    }
    if (auto* animator = effect->GetComponent<Animator>()) {
        animator->Play("Out");
    }
    const Handle<Node> leaving = effect;
    // The handle is passed as a parameter, not captured: a coroutine copies its parameters into
    // its frame, while captures live in the lambda object, which is gone after this statement. The
    // handle is tested again after the 0.4 s, as the node may have gone in between.
    StartRoutine([](Handle<Node> leaving) -> Routine {
        co_await Seconds(kSuccessEffectOut);
        if (leaving) {
            AASceneObjectPool::RecycleSceneObject(leaving.Get());
        }
    }(leaving));
}

// Settles the level through the controller in use and returns its completion data. The result is
// null without baseUIData or for a controller of neither type, and ShowLevelComplete accepts that.
std::shared_ptr<BaseCompleteData> BaseGameUI::PassLevel() {
    if (!baseUIData) {
        return nullptr;
    }
    if (auto* main = dynamic_cast<MainLevelPlayCtrl*>(playCtrl)) {
        return main->PassLevel(*baseUIData);
    }
    if (auto* daily = dynamic_cast<DailyChallengePlayCtrl*>(playCtrl)) {
        return daily->PassLevel(*baseUIData);
    }
    return nullptr;
}

void BaseGameUI::RunLevelPassHooks() {
    if (levelPassHooksDone) {
        return;
    }
    // Set before GameCtrl is looked up, so the hooks count as run even when there is no GameCtrl.
    levelPassHooksDone = true;
    GameCtrl* game = GameCtrl::Instance();
    if (!game) {
        return;
    }
    if (MiniGamePuzzleCtrl* puzzle = game->MiniGamePuzzle(); puzzle && puzzle->CheckInActivity(false)) {
        puzzle->OnLevelPass();
    }
    if (MiniGamePigCtrl* pig = game->GetPigCtrl(); pig && pig->CheckInActivity(false)) {
        pig->OnLevelPass();
    }
    game->LogController().LogNewbieStep(NewbieStep::guide_win_anim);
    if (MiniGameBingoCtrl* bingo = game->MiniGameBingo(); bingo && bingo->CheckInActivity()) {
        bingo->OnLevelPass();
    }
    // The race is told of every pass that gets here; the other events are first asked whether they
    // are active.
    if (MiniGameRaceCtrl* race = game->GetRaceCtrl()) {
        race->OnLevelPass();
    }
}

Routine BaseGameUI::StartWinAnimation() {
    SoundConfigManager::Instance().StopLongAudio(SoundConfigEnum::au_game_autoCollect, true);
    // The level is settled before the first wait, so its result does not depend on the animations
    // running to their end.
    std::shared_ptr<BaseCompleteData> levelCompleteData = PassLevel();
    // One card-move duration gives the last card time to reach its pile before the win animation
    // takes over.
    co_await Seconds(SolitaireArtConfigMgr::GetValueByKey<float>(SolitaireArtConfigEnum::Common_CardMoveDuration));
    RunLevelPassHooks();
    const int winAniId = baseUIData ? baseUIData->GetNextWinAniPathId() : 0;
    PlaygroundWinAniLayer* winLayer = playground->WinAniLayer();
    if (winLayer) {
        // The path must be chosen before StartWiniAni runs; without baseUIData it is path 0.
        winLayer->SetWinAniIdBeforePlayWinAni(winAniId);
    }
    // Requested before the card animation, so the title can appear while the cards fly. It is also
    // shown when the animation is skipped.
    ShowSuccessEffect();
    if (winLayer && winLayer->IsNeedWinAni()) {
        // The state changes only if the animation really plays. When it is skipped, the state
        // stays as it was until StartShowLevelComplete sets LevelSummary.
        gameLevelLifeState = GameLevelLifeState::WinAnimation;
        co_await StartDealRoutine(playground->StartWiniAni());
    } else {
        Debugger::LogDWarning("StartWinAnimation skip by setting");
    }
    co_await StartDealRoutine(StartShowDiamondRewardAni(std::move(levelCompleteData)));
}

Routine BaseGameUI::StartShowDiamondRewardAni(std::shared_ptr<BaseCompleteData> levelCompleteData) {
    if (gameLevelLifeState == GameLevelLifeState::ExitFromGame) {
        co_return;
    }
    // The items go, an interstitial may show, and the result follows.
    HideSuccessEffect();
    ShowGameUIItemsOnPassLevel(false, true, false);
    if (baseUIData) {
        // Nothing here waits for the ad; the routine goes straight on to the result.
        baseUIData->PlayInterstitialAd(ILevelAds::MainLevelComplete, nullptr, nullptr);
    }
    if (tapToSkipItem) {
        tapToSkipItem->ShowTipItem(false, false);
    }
    co_await StartDealRoutine(StartShowLevelComplete(std::move(levelCompleteData)));
}

Routine BaseGameUI::StartShowLevelComplete(std::shared_ptr<BaseCompleteData> levelCompleteData) {
    // Tested again in this routine, because the player may leave between the stages.
    if (gameLevelLifeState == GameLevelLifeState::ExitFromGame) {
        co_return;
    }
    gameLevelLifeState = GameLevelLifeState::LevelSummary;
    if (tapToSkipItem) {
        tapToSkipItem->ShowTipItem(false, false);
    }
    Debugger::LogD("LevelPass now...");
    co_await Seconds(0.2f);
    // Hides the bars and cards once more after the pause, in case something brought them back
    // meanwhile.
    ShowGameUIItemsOnPassLevel(false, true, false);
    ShowLevelComplete(levelCompleteData);
}

// Hands the top info to the completion data and gives back the top bar clicks that OnLevelPass
// took away. The clicks return even when there is no data.
void BaseGameUI::ShowLevelComplete(const std::shared_ptr<BaseCompleteData>& completeData) {
    if (completeData) {
        completeData->gameUITopInfo = topInfoItem;
    }
    if (baseUIData) {
        baseUIData->SetTopBarClickEnable(true);
    }
}

// Shows or hides the table around the win. The collect button goes off in both directions, as
// CheckAutoComplete decides when it may appear, and the multiRvLayer state is reset only on
// hiding. onlyBottomFirst leaves the cards alone, but both bars still follow isShow.
void BaseGameUI::ShowGameUIItemsOnPassLevel(bool isShow, bool withAni, bool onlyBottomFirst) {
    if (bottomBarItem) {
        bottomBarItem->ShowBottomBar(isShow, withAni, false);
    }
    if (topInfoItem) {
        topInfoItem->ShowTopBar(isShow, withAni);
    }
    if (btnAutoCollect) {
        btnAutoCollect->GetNode().SetActive(false);
    }
    if (!isShow && multiRvLayer) {
        multiRvLayer->EnterNewState(MultiTimesRvInLevelState::Init, true);
    }
    if (!onlyBottomFirst && playground) {
        playground->ShowAllCards(isShow, withAni, false);
    }
}

void BaseGameUI::FlyBonusRewardToTarget(Node* startPos, const CommonRewardItemData& /*rewardItemData*/) {
    if (bonusRewardItem && startPos) {
        // One above the window's base order keeps the reward below the success effect: with a base
        // of 100 it sorts at 101 and the effect at 118.
        bonusRewardItem->SetSortOrder(GetBaseCanvas() + 1);
        bonusRewardItem->ShowBonusLayer(true, true);
        bonusRewardItem->FlyBonusRewardToTarget(startPos->WorldPosition());
    }
}

void BaseGameUI::FlyBonusRewardUpward(Node* startPos, const CommonRewardItemData& rewardItemData) {
    if (!bonusRewardItem || !startPos) {
        return;
    }
    // The deck of the first card is the deck in use.
    const CardDeckConfigEasy* deck =
        baseUIData && baseUIData->GetCardDeckByCardIDAction ? baseUIData->GetCardDeckByCardIDAction(1) : nullptr;
    // Without a deck the reward flies with deck id 1.
    bonusRewardItem->FlyBonusRewardUpwards(startPos->WorldPosition(), rewardItemData.ID, rewardItemData.Count,
                                           deck ? deck->config.Id : 1);
}

void BaseGameUI::AddPuzzleFragmentInLevel() {
    // The flag on GameCtrl and the count in the puzzle controller are set independently, so either
    // works without the other.
    if (GameCtrl* game = GameCtrl::Instance()) {
        game->HasPuzzleFrag = true;
    }
    // Counted for the deal, paid when it is won.
    if (baseUIData && baseUIData->miniGamePuzzleCtrl) {
        baseUIData->miniGamePuzzleCtrl->AddFragmentInLevel();
    }
}

} // namespace Velmora
