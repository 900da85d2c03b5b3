/*
 * Runs the windows of the puzzle mini game: the invitation, the main puzzle window, the fish claim
 * and the end notice. The invitation leads into the main window, whose record carries callbacks
 * for playing a level, claiming chest rewards and claiming a fish. Windows are closed by name
 * through TvUIMgr before the next step opens, and a won fish reaches the live aquarium by
 * broadcast when its reward window closes. One-off flags in gameCtrl remember what the player has
 * already seen, and these methods use gameCtrl directly, so it must be set before they are called.
 */
#include "aquarium/logic/AquariumController.h"
#include "data/config/SoundConfigManager.h"
#include "data/config/TextConfigManager.h"
#include "economy/logic/PlayerPropertyCtrl.h"
#include "events/logic/MiniGamePuzzleCtrl.h"
#include "framework/EventManager.h"
#include "framework/VelmoraEntry.h"
#include "home/views/HomeUI.h"
#include "play/GameCtrl.h"
#include "tools/logic/GuideCtrl.h"
#include "ui/controller/GameViewController.h"
#include "ui/data/BallRewardDialogUIData.h"
#include "ui/data/MiniGamePuzzleUIData.h"
#include "ui/window/TvUIMgr.h"

namespace Velmora {

void GameViewController::ShowMiniGamePuzzleEnableUI() {
    MiniGamePuzzleEnableUIData record;
    record.isShowCloseBtn = true;
    // True until the one-off flag is set, which the close button's callback below does. The value
    // is fixed when the record is built, so a window that is already open does not see a later
    // change.
    record.isFirstEnable = !gameCtrl->OneOffCheckTriggered(OneOffEventType::MiniGamePuzzleShowEnableUI);
    record.OkBtnAction = {this, [this] {
                              // The invitation closes first, so the puzzle window does not open on
                              // top of it.
                              TvUIMgr::Instance()->Close(GameViewConfigEnum::MiniGamePuzzleEnableUI);
                              ShowMiniGamePuzzleUI();
                          }};
    record.CloseBtnAction = {
        this, [this] { gameCtrl->OneOffTriggerEvent(OneOffEventType::MiniGamePuzzleShowEnableUI, true); }};
    ShowView(GameViewConfigEnum::MiniGamePuzzleEnableUI, record);
}

std::shared_ptr<MiniGamePuzzleUIData> GameViewController::GetMiniGamePuzzleUIData() {
    auto record = std::make_shared<MiniGamePuzzleUIData>();
    // The window gets both controllers as pointers taken now, so they must stay alive as long as
    // the record is in use. Either may be null, and the window has to allow for that.
    record->puzzleCtrl = gameCtrl->MiniGamePuzzle();
    record->aquariumCtrl = gameCtrl->Aquarium();
    record->oneOffCheckTriggered = {this,
                                    [this](OneOffEventType type) { return gameCtrl->OneOffCheckTriggered(type); }};
    record->oneOffTriggerEvent = {
        this, [this](OneOffEventType type, bool triggered) { gameCtrl->OneOffTriggerEvent(type, triggered); }};
    // The chest's rewards were granted as temporary balance; the claim window shows them and commits them.
    record->showClaimUI = {this, [this](std::vector<CommonRewardItemData> rewards) {
                               ShowClaimUI(ItemGotSourceType::minigame_puzzle, rewards,
                                           {this, [this] {
                                                // Runs from the claim window's own callback: the
                                                // window closes first, then the temporary balance is
                                                // cleared, so the rewards stay temporary while they
                                                // are on show.
                                                TvUIMgr::Instance()->Close(GameViewConfigEnum::ClaimUI);
                                                if (PlayerPropertyCtrl* property = gameCtrl->PlayerProperty()) {
                                                    property->CleanTempPropertyDic(CleanPropertyCacheType::normal);
                                                }
                                            }});
                           }};
    record->playAction = {this, [this] {
                              TvUIMgr::Instance()->Close(GameViewConfigEnum::MiniGamePuzzleUI);
                              // The home queue must not resume behind the level that starts.
                              if (HomeUI* home = OpenHome()) {
                                  // Has to happen before StartMainGame. When no home view is open
                                  // there is no queue to hold back, and the level simply starts.
                                  home->SetWillEnterLevel(true);
                              }
                              StartMainGame(GameStartType::MiniGamePuzzle, false);
                          }};
    record->claimFishAction = {this, [this](int fishId) { ClaimMiniGamePuzzleFish(fishId); }};
    return record;
}

void GameViewController::ShowMiniGamePuzzleUI() {
    ShowView(GameViewConfigEnum::MiniGamePuzzleUI, GetMiniGamePuzzleUIData());
    GuideCtrl& guide = GuideCtrl::Instance();
    // The guide step ends only if the guide is waiting for exactly this window; in any other step
    // the guide is left alone. The check comes after ShowView, so the window has been requested by
    // the time the step finishes.
    if (guide.CurrentEventType() == GuideEventType::EnterMiniGamePuzzleUI) {
        CloseGuide(guide.FinishGuideStep());
    }
}

void GameViewController::ClaimMiniGamePuzzleFish(int fishId) {
    MiniGamePuzzleCtrl* puzzle = gameCtrl->MiniGamePuzzle();
    AquariumController* aquarium = gameCtrl->Aquarium();
    // Asked before the grant: a fish that takes the last place still drops in.
    const bool drop = fishId > 0 && aquarium && aquarium->CanAddFishInAquarium(fishId, -1);
    // A claim the puzzle refuses logs its own error; the fish window still shows what was won.
    if (puzzle) {
        puzzle->ClaimCurReward();
    }
    // From here the window closes and the sound plays for every claim, with or without a fish.
    TvUIMgr::Instance()->Close(GameViewConfigEnum::MiniGamePuzzleUI);
    SoundConfigManager::Instance().PlayAudio(SoundConfigEnum::au_dailybonus_got_fish);
    // An id of 0 or below means the claim brought no fish. With 0, drop is already false, the
    // claim has been made and the window closed, and no fish window follows.
    if (fishId <= 0) {
        return;
    }
    // The fish shows in its window; it drops into the aquarium when the window closes, if it had room.
    BallRewardDialogUIData record;
    record.fishId = fishId;
    record.fromDailyBonus = true;
    // The callback outlives this call, so it keeps its own copies of the id and of the room check
    // made before the grant. Asking again at this point could say no because the granted fish
    // itself took the last place.
    record.onCloseCallback = {this, [fishId, drop] {
                                  if (!drop) {
                                      return;
                                  }
                                  if (IEventManager* events = VelmoraEntry::GetModule<IEventManager>()) {
                                      // The id travels as an int inside std::any, so a listener
                                      // must cast to exactly int; any other type fails the cast.
                                      events->Bus().Broadcast("fish_buy_new", std::any(fishId));
                                  }
                              }};
    ShowBallRewardDialog(record);
}

void GameViewController::ShowMiniGamePuzzleEndUI() {
    ShowView(GameViewConfigEnum::MiniGamePuzzleEndUI);
    // The end window is requested before the puzzle is told that it was shown, and a missing
    // puzzle skips only that second step.
    if (MiniGamePuzzleCtrl* puzzle = gameCtrl->MiniGamePuzzle()) {
        puzzle->AfterShowEndUI();
    }
}

} // namespace Velmora
