/*
 * Runs the level screen from the deal to the exit. Init resets the state of the last deal and
 * calls StartLevel, which reuses the playground or creates it; OnPlaygroundReady then sets up the
 * views, starts the level in the play controller and launches StartLevelAnimation.
 * gameLevelLifeState ties the parts together: the opening takes it from Empty through
 * DealCardsToDesk to InGame, and the clock, the reminders and the back key go by it. Routines
 * belonging to one deal are started through StartDealRoutine so that they can be stopped together.
 * Requests to replay, redeal or go home arrive as events in HandleEvent.
 */
#include "table/views/level/BaseGameUI.h"

#include "effects/AnimationSpeedCtrl.h"
#include "table/views/level/GameUIMultiTimesRvLayer.h"

#include "data/config/SolitaireArtConfigMgr.h"
#include "effects/AnimationSpeedCtrl.h"
#include "engine/assets/Assets.h"
#include "engine/core/PerRun.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "framework/Components.h"
#include "home/views/BaseButtonColtroller.h"
#include "play/GameCtrl.h"
#include "table/views/AutoRemindTapCard.h"
#include "table/views/GameCardItem.h"
#include "table/views/PlaygroundLayer.h"
#include "table/views/level/GameDiamondRewardTopTipItem.h"
#include "table/views/level/GameUIBonusRewardItem.h"
#include "table/views/level/GameUIBottomBar.h"
#include "table/views/level/GameUITapToSkipItem.h"
#include "table/views/level/GameUITopInfo.h"
#include "table/views/level/RemindUseItem.h"
#include "table/views/level/SubmarineLayer.h"
#include "tools/logic/GuideCtrl.h"
#include "tools/views/guide/GuideReorderItem.h"
#include "ui/controller/GameViewController.h"
#include "ui/data/BaseGameUIData.h"
#include "utils/Debugger.h"

namespace Velmora {

using KlondikeSolitaireSDK::SolitaireMoveType;

BaseGameUI::~BaseGameUI() = default;

void BaseGameUI::InitExternalData(const std::any& data) {
    UIWindowBase::InitExternalData(data);
    // Cleared first, so that data of another kind leaves no record from an earlier opening behind.
    baseUIData = nullptr;
    if (const auto* record = std::any_cast<std::shared_ptr<BaseGameUIData>>(&data)) {
        baseUIData = *record;
    }
    isCoverd = false;
}

void BaseGameUI::Init(BasePlayCtrl* newPlayCtrl, int levelID) {
    // Whatever the last deal still had running ends here, with its input locks.
    StopDealRoutines();
    playCtrl = newPlayCtrl;
    if (playCtrl) {
        playCtrl->SetCurrentLevelID(levelID);
    }
    isCoverd = false;
    if (EventComponent* events = GameMain::Event()) {
        // Removed before it is registered, so that calling Init again for the next deal does not
        // subscribe the screen twice.
        events->RemoveObserver(this);
        events->RegisterObserver(this);
    }
    gameLevelLifeState = GameLevelLifeState::Empty;
    isFlyCoin = false;
    isOperationStart = false;
    isLevelPassed = false;
    levelPassHooksDone = false;
    timeForPerSecond = 0;
    if (submarineLayer) {
        submarineLayer->Init(this, playCtrl);
    }
    if (EventComponent* events = GameMain::Event()) {
        events->Broadcast("aquarium_scene_state_changed", false);
    }
    // Must come after the resets above: when the playground already exists, the new deal starts
    // within this call.
    StartLevel();
}

RoutineHandle BaseGameUI::StartDealRoutine(Routine routine) {
    // Finished handles are dropped at each start, so the list does not grow with every routine of
    // a long deal.
    std::erase_if(dealRoutines, [](const RoutineHandle& each) { return !each.IsRunning(); });
    RoutineHandle handle = StartRoutine(std::move(routine));
    dealRoutines.push_back(handle);
    // Returned as well as kept, so that a caller can await the routine it has just started.
    return handle;
}

void BaseGameUI::StopDealRoutines() {
    for (const RoutineHandle& each : dealRoutines) {
        each.Stop();
    }
    dealRoutines.clear();
    // The quick-play routine has a handle of its own outside the list and has to be stopped
    // separately.
    quickplayRoutine.Stop();
}

void BaseGameUI::StartLevel() {
    HideSuccessEffect();
    InitButtonState();
    if (diamondRewardTopTipItem) {
        diamondRewardTopTipItem->Init(this);
    }
    // The playground outlives a deal: a later deal initialises the same one again instead of
    // building another.
    if (playground) {
        OnPlaygroundReady();
        return;
    }
    // A creation is already under way. Its callback reads the controller and the record when it
    // runs, so it serves the latest Init and no second playground is made.
    if (isCreatingPlayground) {
        return;
    }
    isCreatingPlayground = true;
    Assets::InstantiateLater("table/Playground", gameLayer ? gameLayer.Get() : &GetNode(),
                             {this, [this](Node* made) {
                                  // Cleared before the result is looked at, so that after a failed
                                  // creation the next StartLevel can try again.
                                  isCreatingPlayground = false;
                                  if (made) {
                                      made->SetAnchoredPosition({0, 0});
                                      playground = made->GetComponent<PlaygroundLayer>();
                                  }
                                  // Covers both failures: nothing was made, or what was made
                                  // carries no PlaygroundLayer.
                                  if (!playground) {
                                      Debugger::LogDError("error in CreatePlayGround");
                                      return;
                                  }
                                  OnPlaygroundReady();
                              }});
}

void BaseGameUI::OnPlaygroundReady() {
    playground->Init(playCtrl, this);
    if (bottomBarItem) {
        bottomBarItem->Init(this);
    }
    if (topInfoItem) {
        topInfoItem->Init(playCtrl, this);
    }
    if (tapToSkipItem) {
        tapToSkipItem->InitOnLevelStart(this);
    }
    GuideCtrl::Instance().SetPlayCtrl(playCtrl);
    if (playCtrl) {
        // Lets the controller ask whether this screen is on top without knowing the window.
        playCtrl->IsTopView = {this, [this] { return IsTop(); }};
    }
    // The playground and the bars are initialised before the level starts, and the bonus cards are
    // asked for only afterwards.
    const LoadLevelResult result =
        playCtrl && baseUIData ? playCtrl->StartLevel(playCtrl->CurrentLevelID(), *baseUIData) : LoadLevelResult::None;
    if (bonusRewardItem && playCtrl) {
        bonusRewardItem->Init(playCtrl->BonusCards());
    }
    StartDealRoutine(StartLevelAnimation(result));
}

void BaseGameUI::PlayDiamondRewardAppearAni() {
    if (diamondRewardTopTipItem && baseUIData && baseUIData->withDiamondReward) {
        diamondRewardTopTipItem->PlayAppearAni();
    }
}

// True only for a main level that is also the player's highest. With a highest level of 12,
// replaying level 5 gives false, and so does a deal of any other mode.
bool BaseGameUI::IsHighestMainLevel() const {
    const GameCtrl* game = GameCtrl::Instance();
    return playCtrl && game && playCtrl->GameMode() == KlondikeSolitaireSDK::SolitaireMode::Main &&
           game->MainMaxLevel() == playCtrl->CurrentLevelID();
}

void BaseGameUI::InitOnStartLevelAni(LoadLevelResult loadLevelResult) {
    if (!playCtrl || !baseUIData) {
        return;
    }
    const bool isMain = playCtrl->GameMode() == KlondikeSolitaireSDK::SolitaireMode::Main;
    const bool isDaily = playCtrl->GameMode() == KlondikeSolitaireSDK::SolitaireMode::DailyChallenge;
    // A designed deal of the highest main level, or any daily deal, may carry a guide played inside the level.
    if ((loadLevelResult == LoadLevelResult::Design && IsHighestMainLevel()) || isDaily) {
        GuideCtrl& guide = GuideCtrl::Instance();
        // Any deal that gets here outside main mode is a daily one, so isMain alone picks the
        // right lookup.
        const GuideEventType event =
            isMain ? guide.GetEventTypeInMainLevel(playCtrl->CurrentLevelID()) : guide.GetEventTypeInDailyPuzzle();
        // The guide starts only if the level has an event and the guide's own check lets it play;
        // the blocking layer is asked for after the first step has begun.
        if (event != GuideEventType::None && guide.CheckGuideInGamePlay(event)) {
            guide.StartGuideStep(guide.GetFirstStepIDOfEventType(event));
            if (baseUIData->ShowGuideBlockLayer) {
                baseUIData->ShowGuideBlockLayer();
            }
        }
    }
    // The combo survives only in a main level that came back as Record, and even then not in level
    // 1 while it is the highest. Record on main level 7 keeps it; Record on a daily deal, or a
    // Design result, resets it.
    if (!(loadLevelResult == LoadLevelResult::Record && isMain) ||
        (IsHighestMainLevel() && playCtrl->CurrentLevelID() == 1)) {
        playCtrl->ResetComboCtrl();
    }
}

Routine BaseGameUI::StartLevelAnimation(LoadLevelResult loadLevelResult) {
    // Held by the routine itself, so input stays locked across every wait below and is released
    // when the routine ends or is stopped.
    const Input::Lock lock;
    if (multiRvLayer) {
        multiRvLayer->UpdateRewardIcon();
    }
    InitOnStartLevelAni(loadLevelResult);
    gameLevelLifeState = GameLevelLifeState::DealCardsToDesk;
    SetAllBarButtonsEnable(false);
    // Each awaited step is a deal routine too, so StopDealRoutines reaches the step in progress
    // and not just this outer one.
    co_await StartDealRoutine(playground->ReCreateCards());
    // Reminders left from the previous deal are silenced before the new cards move; OnCardFlipOver
    // starts them again.
    playground->StopAutoRemindTapCard();
    RemindUseItemCircle(false);
    co_await StartDealRoutine(playground->DealCardsToDesk());
    co_await Seconds(SolitaireArtConfigMgr::GetValueByKey<float>(SolitaireArtConfigEnum::Init_MoveEndToFlipCD));
    co_await StartDealRoutine(playground->FlipTopDeskCardOneByOne());
    playground->InitBeforeDropDownCards();
    co_await StartDealRoutine(OnCardFlipOver());
    // The buttons and the cards' touch areas come back only after OnCardFlipOver has finished,
    // when the state is already InGame.
    SetAllBarButtonsEnable(true);
    playground->SetAllCardsTriggerAreaEnable(true, true);
}

Routine BaseGameUI::OnCardFlipOver() {
    // The deal is shown and becomes playable.
    baseUIData->TryTimeLimitPackGift();
    if (playCtrl->GameMode() == KlondikeSolitaireSDK::SolitaireMode::Main) {
        baseUIData->TryShowTimeLimitPack();
    }
    CheckUndoAvailable();
    UpdateTopInfo();
    playground->ShowAllCards(true, true);
    ShowItemButtons(true, true, false);
    if (topInfoItem) {
        topInfoItem->ShowTopBar(true, true);
    }
    co_await Seconds(kFlipOverWait);
    // Set only after the wait. Until then the back key is ignored and OnUpdate adds no time.
    gameLevelLifeState = GameLevelLifeState::InGame;
    RemindUseItemCircle(true);
    StartAutoRemindTapCard();
    CheckAutoComplete();
    if (baseUIData->isTutorialLevel) {
        baseUIData->OnClickShowHelpContent(HelpContentType::HowToPlay, 0, ShowHelpContentType::InToutorialLevel);
    }
    GameViewController::Instance().PreloadByType(PreloadType::InGame);
}

// The last argument has no effect here; the item buttons and the cards are shown or hidden
// together, and only the cards are told of isSyndSimulate.
void BaseGameUI::ShowGameUIItems(bool isShow, bool withAni, bool isSyndSimulate, bool /*bonusBtnInclude*/) {
    ShowItemButtons(isShow, withAni, false);
    if (playground) {
        playground->ShowAllCards(isShow, withAni, isSyndSimulate);
    }
}

void BaseGameUI::ShowGameUIItemsByFocus(bool isShow, bool withAni, bool isSyndSimulate) {
    ShowGameUIItems(isShow, withAni, isSyndSimulate, true);
}

// Only lets one frame pass, so that it can be awaited like the other steps.
Routine BaseGameUI::OnCardDropOver_FirstCard() {
    co_await NextFrame();
}

Routine BaseGameUI::ShowLevelFail() {
    // A stuck deal is given up through the pause window; there is no fail sequence to play.
    co_await NextFrame();
}

void BaseGameUI::SetAllBarButtonsEnable(bool isEnable) {
    if (bottomBarItem) {
        bottomBarItem->SetAllButtonEnable(isEnable);
    }
    if (topInfoItem) {
        topInfoItem->SetAllButtonEnable(isEnable);
    }
}

void BaseGameUI::OnUpdate() {
    const float delta = Time::Delta();
    timeForPerSecond += delta;
    // A range test that leans on the order of the enum's values: a state placed between InGame and
    // WinAnimation counts as running.
    const bool running =
        gameLevelLifeState >= GameLevelLifeState::InGame && gameLevelLifeState <= GameLevelLifeState::WinAnimation;
    // A frame of a second or more, as after a stall, is dropped whole: 0.016 s is added, 1.2 s is
    // not. The clock also waits for isOperationStart, which is false at the start of a deal and
    // after a cover or an app pause.
    if (delta < 1.0f && running && IsTop() && isOperationStart && playCtrl) {
        // During the win animation the time shown is still refreshed, but it no longer grows and
        // the score is left alone.
        const bool counting =
            gameLevelLifeState == GameLevelLifeState::InGame || gameLevelLifeState == GameLevelLifeState::AutoComplete;
        if (counting) {
            playCtrl->AddLevelDuration(delta, gameLevelLifeState);
        }
        if (topInfoItem) {
            topInfoItem->SetTimeOnUpdate(playCtrl->GetLevelDuration());
            if (counting && !topInfoItem->IsLevelPassInView()) {
                topInfoItem->SetScore(playCtrl->GetLevelScore());
            }
        }
    }
    if (timeForPerSecond >= 1.0f) {
        // Set to zero rather than reduced by one, so the excess is lost: reaching 1.01 starts
        // again from 0. The tick therefore comes at least a second apart, and it runs in every
        // state of the level.
        timeForPerSecond = 0;
        OnUpdatePerSecond();
    }
}

void BaseGameUI::OnUpdatePerSecond() {
    if (topInfoItem) {
        topInfoItem->UpdatePerSecond();
    }
    if (submarineLayer) {
        submarineLayer->UpdateSubmarine();
    }
}

void BaseGameUI::OnCover() {
    UIWindowBase::OnCover();
    // Stops the clock, which stays stopped after the reveal until an operation sets the flag
    // again.
    isOperationStart = false;
    isQuickPlayInterrupted = true;
    if (playground) {
        playground->StopHint();
        // Matches OnReveal, which restarts both reminders only in InGame; during the opening
        // StartLevelAnimation handles them itself.
        if (gameLevelLifeState == GameLevelLifeState::InGame) {
            playground->StopAutoRemindTapCard();
            RemindUseItemCircle(false);
        }
    }
    isCoverd = true;
}

void BaseGameUI::TryToResetAnimationScale() {
    AnimationSpeedCtrl::ResetAnimationNextFrame();
}

void BaseGameUI::OnReveal() {
    UIWindowBase::OnReveal();
    isCoverd = false;
    // Comes before the reminders and buttons are brought back below.
    AnimationSpeedCtrl::ReActiveTryToReady();
    if (multiRvLayer) {
        multiRvLayer->OnReveal();
    }
    // A screen revealed during the deal or after the exit restarts nothing here.
    if (gameLevelLifeState == GameLevelLifeState::InGame) {
        UpdateButtonState();
        RemindUseItemCircle(true);
        StartAutoRemindTapCard();
    }
    if (EventComponent* events = GameMain::Event()) {
        events->Broadcast("aquarium_scene_state_changed", false);
    }
}

void BaseGameUI::BeforeOpen() {
    UIWindowBase::BeforeOpen();
}

void BaseGameUI::AfterClose() {
    UIWindowBase::AfterClose();
    // A closed screen must not go on dealing; stopping the opening also gives up its input lock.
    StopDealRoutines();
    // The guide holds the play controller only while this level shows it.
    if (GuideCtrl* guide = PerRunIfMade<GuideCtrl>(); guide && guide->PlayCtrl() == playCtrl) {
        // Reached only if the guide still holds this screen's controller, so one set since by
        // another screen is left in place.
        guide->SetPlayCtrl(nullptr);
    }
}

void BaseGameUI::OnDestroy() {
    StopDealRoutines();
    if (EventComponent* events = GameMain::Event()) {
        // Without this, events would still be sent to a screen that is gone.
        events->RemoveObserver(this);
    }
}

void BaseGameUI::RefreshBannerState() {
    // A level being left keeps its layout; OnPlaygroundReady has to start another deal before the
    // state changes again.
    if (gameLevelLifeState == GameLevelLifeState::ExitFromGame) {
        return;
    }
    UIWindowBase::RefreshBannerState();
    // The banner's height is read a frame after the base refresh, not within this call.
    AfterFrames(1, {this, &BaseGameUI::ExtendLayersUnderBanner});
}

void BaseGameUI::ExtendLayersUnderBanner() {
    const float bannerHeight = GetBannerSize();
    for (const Handle<Node>& layer : fullScreenWithoutBannerLayers) {
        if (layer) {
            // A banner 100 high gives a lower offset of -100, while the upper offsets stay. The
            // value is set outright, not added, so repeated refreshes do not pile up.
            layer->SetOffsets({0, -bannerHeight}, layer->OffsetMax());
        }
    }
}

void BaseGameUI::DoAndroidBack() {
    // Back does nothing while the deal is dealt, once it is won, or while the buttons are held.
    if (GetCurrentButtonLockState() || gameLevelLifeState != GameLevelLifeState::InGame || isLevelPassed ||
        !baseUIData) {
        return;
    }
    baseUIData->AndroidBackAction(baseUIData.get(), false);
}

// Copies the player's choices out of the record; without one the look keeps its defaults.
PlaygroundLook BaseGameUI::GetPlaygroundLook() const {
    PlaygroundLook look;
    if (baseUIData) {
        look.isRightHanded = baseUIData->isRightHanded;
        look.isCardFontBoldFaced = baseUIData->isCardFontBoldFaced;
        look.cardBackConfig = baseUIData->cardBackConfig;
        look.cardFrontConfig = baseUIData->cardFrontConfig;
        look.backgroundSourceConfig = baseUIData->backgroundSourceConfig;
    }
    return look;
}

std::vector<std::string> BaseGameUI::ListEventInterests() {
    return {"keyboard_down",
            "ui_gameplay_refresh_bottom_toolbar_stay_in_game",
            "ui_pause_replay",
            "ui_pause_new_deal",
            "ui_pause_home",
            "ui_quit_from_bet_home",
            "ui_game_stuck_new_deal",
            "ui_game_stuck_replay",
            "ui_game_draw_mode_confirm_new_deal",
            "bd_rapid_pass",
            "bd_rapid_game_stuck",
            "show_magic_stick",
            "ui_gameplay_refresh_cardfont",
            "keyboard_up",
            "app_pause",
            "app_resume",
            "ui_gameplay_auto_hint_enable_in_game",
            "ui_gameplay_quick_play_enable_in_game",
            "ui_gameplay_refresh_cardback",
            "app_fake_reboot"};
}

void BaseGameUI::HandleEvent(EventData& e) {
    const std::string& name = e.Name();
    // Null unless the event carries a bool. Branches that need the value test the pointer, so an
    // event with another kind of body is ignored.
    const bool* flag = std::any_cast<bool>(&e.Body());
    if (name == "ui_pause_replay" || name == "ui_pause_new_deal" || name == "ui_game_stuck_new_deal" ||
        name == "ui_game_stuck_replay" || name == "ui_game_draw_mode_confirm_new_deal") {
        // Replay and new deal leave the level but stay off the way home, so the banner is not
        // hidden.
        ExitFromLevel(false);
    } else if (name == "ui_pause_home" || name == "ui_quit_from_bet_home" || name == "app_fake_reboot") {
        ExitFromLevel(true);
    } else if (name == "keyboard_down") {
        if (const int* key = std::any_cast<int>(&e.Body()); key && *key == 104) {
            OnClickHintItem();
        }
    } else if (name == "app_pause") {
        // Time spent away is not counted: the clock waits for the next operation.
        isOperationStart = false;
    } else if (!baseUIData) {
        // Stands after the exits, the hint key and the pause so that those work without a record;
        // each branch below is skipped when there is none.
        return;
    } else if (name == "ui_gameplay_refresh_bottom_toolbar_stay_in_game" && flag) {
        baseUIData->isBottomToolBarStayInGame = *flag;
        // Turning the setting on brings a hidden bar back at once; turning it off only stores the
        // value and does not hide the bar here.
        if (*flag && bottomBarItem && !bottomBarItem->IsBarShowInView()) {
            bottomBarItem->ShowBottomBar(true, true, true);
        }
    } else if (name == "ui_gameplay_refresh_cardfont" && flag) {
        baseUIData->isCardFontBoldFaced = *flag;
    } else if (name == "ui_gameplay_refresh_cardback") {
        if (const auto* back = std::any_cast<CardBackSourceConfig>(&e.Body())) {
            baseUIData->cardBackConfig = *back;
        }
    } else if (name == "ui_gameplay_quick_play_enable_in_game" && flag) {
        baseUIData->isQuickPlayForCollect = *flag;
    } else if (name == "ui_gameplay_auto_hint_enable_in_game") {
        if (playground) {
            playground->StopAutoRemindTapCard();
        }
    } else if (name == "show_magic_stick") {
        UpdateButtonState();
    } else if (name == "bd_rapid_pass" && flag && playCtrl) {
        playCtrl->SetDebugRapidPass(*flag);
        // Checked at once, so the switch can take effect without waiting for another move.
        CheckAutoComplete();
    } else if (name == "bd_rapid_game_stuck" && flag && playCtrl) {
        playCtrl->SetDebugRapidStuck(*flag);
    }
}

void BaseGameUI::ExitFromLevel(bool isBackHome) {
    // Taken before the teardown, so that the hooks below go by how the deal stood on entry.
    const bool wasPassed = isLevelPassed;
    // Set before the rest is taken down: from here the back key is ignored, a banner refresh is
    // skipped and a reveal does not restart the reminders.
    gameLevelLifeState = GameLevelLifeState::ExitFromGame;
    StopDealRoutines();
    HideSuccessEffect();
    // A won deal that is left before its sequence reached the mini-games still tells them, once.
    if (wasPassed) {
        RunLevelPassHooks();
    }
    if (bottomBarItem) {
        bottomBarItem->OnExitFromLevel();
    }
    if (playground) {
        playground->StopAutoRemindTapCard();
        playground->StopHint();
    }
    if (playCtrl) {
        playCtrl->ExitFromLevel();
    }
    // The banner goes only on the way home, and the controller is not asked for if it does not
    // exist.
    if (isBackHome && GameViewController::HasInstance()) {
        GameViewController::Instance().HideBannerAds();
    }
    ShowGameUIItemsOnPassLevel(false, true, false);
}

void BaseGameUI::UpdateTopBetInfo() {
    if (topInfoItem && playCtrl && playCtrl->GameMode() == KlondikeSolitaireSDK::SolitaireMode::Bet) {
        topInfoItem->UpdateBetInfo();
    }
}

bool BaseGameUI::IsBusyNow() const {
    return playCtrl && playCtrl->IsLevelFinished();
}

bool BaseGameUI::CheckHideAnswerTip(int foundAnswerCount) const {
    // IsHighestMainLevel is true only with a controller, so it must stay first: the last test
    // reads playCtrl unchecked. The result is true only on level 1, while it is the highest, with
    // no answer found.
    return IsHighestMainLevel() && foundAnswerCount <= 0 && playCtrl->CurrentLevelID() == 1;
}

Routine BaseGameUI::StartCheckKeyManual(const KlondikeSolitaireSDK::SolitaireCardData& /*cardData*/) {
    co_await NextFrame();
}

void BaseGameUI::AddReorderComponentToGameCard(GameCardItem* cardItem, int orderItemId) {
    if (cardItem) {
        GuideReorderItem::Mark(cardItem->GetNode(), orderItemId);
    }
}

void BaseGameUI::StartAutoRemindTapCard() {
    // The idle reminder's quiet spell starts afresh once the deal lies face up, and whenever the screen is revealed.
    if (AutoRemindTapCard* reminder = playground ? playground->GetAutoRemindTapCard() : nullptr) {
        reminder->StartAutoRemindCircle(true);
    }
}

// Leaves it to the caller whether the wait starts afresh, unlike RemindUseItemCircle, which
// restarts it every time.
void BaseGameUI::StartRemindUseItemCircle(bool resetCD) {
    if (RemindUseItem* reminder = bottomBarItem ? bottomBarItem->Reminder() : nullptr) {
        reminder->StartAutoRemindCircle(resetCD);
    }
}

void BaseGameUI::RemindUseItemCircle(bool start) {
    RemindUseItem* reminder = bottomBarItem ? bottomBarItem->Reminder() : nullptr;
    if (!reminder) {
        return;
    }
    if (start) {
        reminder->StartAutoRemindCircle(true);
    } else {
        reminder->StopAutoRemindCircle();
    }
}

void BaseGameUI::ShowTapToSkip() {
    if (tapToSkipItem) {
        tapToSkipItem->ShowTipItem(true, true);
    }
}

bool BaseGameUI::IsSkipWinAni() const {
    // Without the tap-to-skip item the win animation is never reported as skipped.
    return tapToSkipItem && tapToSkipItem->SkipWinAni();
}

VELMORA_COMPONENT(BaseGameUI);

} // namespace Velmora
