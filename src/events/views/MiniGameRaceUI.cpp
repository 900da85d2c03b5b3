/*
 * Drives the race event's announcement, track, prize and consolation windows and its home button.
 * The track window advances a running race, stands the fish at their last scores, then swims them
 * to the current ones. When it closes and the race can be claimed, it opens the prize or the
 * consolation window and hands over the player's rank as an int. Both of those windows finish the
 * race cycle and save while they take in their data, before any button is pressed. The click
 * handlers that close a window first test the button lock, which holds during opening and is taken
 * again by the handlers that pay or settle.
 */
#include "events/views/MiniGameRaceUI.h"

#include <algorithm>

#include "data/config/ConfigManager.h"
#include "data/config/SoundConfigManager.h"
#include "data/config/TextConfigManager.h"
#include "data/save/SaveLoadMgr.h"
#include "economy/logic/ItemHelper.h"
#include "economy/logic/PlayerPropertyCtrl.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/SpriteImage.h"
#include "events/logic/MiniGameRaceCtrl.h"
#include "home/views/GlobalRewardsTip.h"
#include "home/views/SimpleCountDown.h"
#include "play/GameCtrl.h"
#include "ui/ViewNodes.h"
#include "ui/controller/GameViewController.h"
#include "ui/window/TvUIMgr.h"
#include "ui/window/UIUtil.h"
#include "utils/Debugger.h"

namespace Velmora {

namespace {

void Click() {
    SoundConfigManager::Instance().PlayAudio(SoundConfigEnum::au_common_click);
}

// Gives null while there is no game, so the windows test the result before using it.
MiniGameRaceCtrl* Race() {
    GameCtrl* game = GameCtrl::Instance();
    return game ? game->GetRaceCtrl() : nullptr;
}

std::string Finished() {
    return TextConfigManager::Instance().GetText("countdown_finished");
}

// Callers keep the rank between 1 and 3, the places that have a medal: rank 2 gives "ui_race_2".
std::string RankSprite(int rank) {
    return "ui_race_" + std::to_string(rank);
}

/// The fish of a race window fade in as it opens, and out as its close button closes it.
constexpr float kFishFadeInSeconds = 0.15f;
constexpr float kFishFadeOutSeconds = 0.19f;

void FadeInFish(UIWindowBase& window) {
    // The zero-second call makes the fish invisible first, so the timed call starts its fade from
    // nothing.
    window.SkeletonAlpha(0, 0);
    window.SkeletonAlpha(1, kFishFadeInSeconds);
}

// The payload must hold exactly an int. Anything else, an empty payload included, gives rank 1,
// and an int outside the range is pulled in: 0 becomes 1 and 7 becomes 5. The result can therefore
// be used as a 1-based row number.
int RankOf(const std::any& data) {
    if (const auto* rank = std::any_cast<int>(&data)) {
        return std::clamp(*rank, 1, 5);
    }
    return 1;
}

} // namespace

// ---- A racer ----

void RaceFishItem::Idle() {
    if (skeleton) {
        skeleton->PlayAnim("Fish_Chou_Idle", -1);
    }
}

void RaceFishItem::Swim() {
    if (skeleton) {
        skeleton->PlayAnim("Fish_Chou_Win", -1);
    }
}

// Changes the number alone; the fish's place on the track is set separately by the race window.
void RaceFishItem::SetScore(int score) {
    if (scoreText) {
        scoreText->SetText(std::to_string(score));
    }
}

// ---- The publicity window ----

void MiniGameRaceEnableUI::InitExternalData(const std::any& data) {
    UIWindowBase::InitExternalData(data);
    const auto* given = std::any_cast<MiniGameRaceEnableUIData>(&data);
    // A payload of another type leaves a default record, which is why both callbacks are tested
    // before they are called.
    record = given ? *given : MiniGameRaceEnableUIData{};
    FadeInFish(*this);
    if (countDown) {
        if (MiniGameRaceCtrl* race = Race()) {
            countDown->Init(DateTime::FromUnixSeconds(race->GetActivityEndTimeAsSecond()), nullptr, 1, {}, Finished());
        }
    }
    if (closeButton) {
        closeButton->GetNode().SetActive(record.isShowCloseBtn);
    }
}

void MiniGameRaceEnableUI::OnClickClose() {
    // The lock taken in BeforeOpen lasts until AfterOpen, so a press during the opening is
    // dropped. This handler doesn't unlock again, so a second press while the window closes is
    // dropped too.
    if (GetCurrentButtonLockState()) {
        return;
    }
    LockAllButton();
    if (record.CloseBtnAction) {
        record.CloseBtnAction();
    }
    Click();
    CloseView();
    SkeletonAlpha(0, kFishFadeOutSeconds);
}

void MiniGameRaceEnableUI::OnClickPlay() {
    if (GetCurrentButtonLockState()) {
        return;
    }
    Click();
    // The lock covers just the callback, so a press that arrives while it runs is ignored. This
    // handler doesn't close the window itself, so the buttons are given back afterwards.
    LockAllButton();
    if (record.OkBtnAction) {
        record.OkBtnAction();
    }
    UnLockAllButton();
}

void MiniGameRaceEnableUI::LockAllButton() {
    // The base call comes with the per-button change: click handlers ask the base for the lock
    // state, while Interactable switches the buttons themselves.
    UIWindowBase::LockAllButton();
    Interactable(closeButton, false);
    Interactable(playButton, false);
}

void MiniGameRaceEnableUI::UnLockAllButton() {
    UIWindowBase::UnLockAllButton();
    Interactable(closeButton, true);
    Interactable(playButton, true);
}

// ---- The race window ----

namespace {

/// The entry of a by-slot list, null beyond it.
template <class T>
T* At(const std::vector<Handle<T>>& list, int slot) {
    // Callers turn 1-based lanes and ranks into slots by subtracting 1, so a 0 in the data arrives
    // as -1 and gives null instead of reading outside the list.
    return slot >= 0 && slot < static_cast<int>(list.size()) ? list[slot].Get() : nullptr;
}

} // namespace

RaceFishItem* MiniGameRaceMainUI::Fish(int slot) const {
    return At(fishList, slot);
}

float MiniGameRaceMainUI::TrackX(int score) const {
    // The target is at least 1 so the division below holds without a race. With the start at x
    // 100, a distance of 400 and a target of 20, score 5 gives 100 + 400 * 0.25 = 200, and score
    // 30 is clamped to the finish at 500. The distance must have been measured by
    // InitExternalData; until then every score maps to the start.
    const int target = race ? std::max(1, race->GetMaxLevel()) : 1;
    const float from = beginPoint ? beginPoint->WorldPosition().x : 0;
    return from + distance * std::clamp(static_cast<float>(score) / target, 0.f, 1.f);
}

void MiniGameRaceMainUI::InitExternalData(const std::any& data) {
    UIWindowBase::InitExternalData(data);
    race = Race();
    for (int slot = 0; slot < kLanes; ++slot) {
        if (RaceFishItem* fish = Fish(slot)) {
            fish->Idle();
        }
    }
    FadeInFish(*this);
    if (!race) {
        return;
    }
    // The racers move with the clock only while the race runs: once it has ended, its final order is what pays.
    if (race->GetMiniGameState() == MiniGameState::InProgress) {
        // The scores are advanced before the ranks are refreshed, and both before the loop below
        // reads them for badges and labels.
        race->CaculateProcress();
        race->UpdateRank();
    }
    // A missing point leaves the distance at 0, which Move takes as a reason to swim no fish; that
    // also keeps its division by the distance valid.
    distance = beginPoint && endPoint ? endPoint->WorldPosition().x - beginPoint->WorldPosition().x : 0;
    if (countDown) {
        countDown->Init(DateTime::FromUnixSeconds(race->GetActivityEndTimeAsSecond()), nullptr, 1, {}, Finished());
    }
    const std::vector<RacingNameConfig>& names = ConfigManager::GetRaceNameConfigs();
    for (const MiniGameRaceItemData& entry : race->GetPlayers()) {
        // Lanes are numbered from 1 in the race data and from 0 in the lists.
        const int slot = entry.index - 1;
        if (Label* name = At(nameList, slot)) {
            // A nameID of -1 marks the player. Other ids count from 1 into the name table, so 3
            // reads names[2], and an id outside the table shows an empty name.
            const bool mine = entry.nameID == -1;
            const bool known = entry.nameID >= 1 && entry.nameID <= static_cast<int>(names.size());
            name->SetText(mine    ? TextConfigManager::Instance().GetText("Race_Me")
                          : known ? names[entry.nameID - 1].Name
                                  : std::string());
        }
        if (SpriteImage* badge = At(rankList, slot)) {
            // A racer still at score 0 gets no badge whatever its rank, so an unstarted race shows
            // no medals.
            const bool shown = entry.rank >= 1 && entry.rank < 4 && entry.currentScore != 0;
            badge->GetNode().SetActive(shown);
            if (shown) {
                UIUtil::SetSpriteByKey(badge, RankSprite(entry.rank));
            }
        }
        if (RaceFishItem* fish = Fish(entry.index - 1)) {
            // The label shows the new score at once, while the fish still starts from the last
            // one.
            fish->SetScore(entry.currentScore);
        }
    }
}

void MiniGameRaceMainUI::PlaceAtLastScores() {
    if (!race) {
        return;
    }
    for (const MiniGameRaceItemData& entry : race->GetPlayers()) {
        if (RaceFishItem* fish = Fish(entry.index - 1)) {
            Node& node = fish->GetNode();
            // Changes x alone, so each fish keeps the height of its lane.
            node.SetWorldPosition(Vec2(TrackX(entry.lastScore), node.WorldPosition().y));
        }
    }
}

void MiniGameRaceMainUI::BeforeOpen() {
    // Places the fish before the window shows, so they aren't seen jumping to their starting
    // points.
    PlaceAtLastScores();
    LockAllButton();
}

void MiniGameRaceMainUI::AfterOpen() {
    UIWindowBase::AfterOpen();
    // Unlocking comes before Move because Move returns at once without a race, and the close
    // button must work then. With a race, Move locks again for the length of the swim.
    UnLockAllButton();
    StartRoutine(Move());
}

Routine MiniGameRaceMainUI::Move() {
    if (!race) {
        co_return;
    }
    LockAllButton();
    // Placed again so that the starting x read below belongs to the last score.
    PlaceAtLastScores();
    struct Swimmer {
        RaceFishItem* fish;
        float from;
        float to;
        float duration;
    };
    std::vector<Swimmer> swimmers;
    float longest = 0;
    for (const MiniGameRaceItemData& entry : race->GetPlayers()) {
        RaceFishItem* fish = Fish(entry.index - 1);
        // Skips empty lanes and racers whose score hasn't changed. The distance test protects the
        // division in the duration.
        if (!fish || entry.lastScore == entry.currentScore || distance <= 0) {
            continue;
        }
        const float from = fish->GetNode().WorldPosition().x;
        const float to = TrackX(entry.currentScore);
        // The duration is the covered share of the track times the seconds for all of it: 100 of
        // 400 units at 5 seconds takes 1.25 seconds.
        const float duration = std::abs(to - from) / distance * time;
        longest = std::max(longest, duration);
        fish->Swim();
        swimmers.push_back({fish, from, to, duration});
    }
    // By now the start and end of each swim are copied into the swimmers, so the animation no
    // longer depends on the scores held by the race.
    race->ScoreDeal();
    // Every fish races at the same pace, so one that covers more track arrives later.
    for (float t = 0; !swimmers.empty() && t < longest;) {
        co_await NextFrame();
        t += Time::Delta();
        for (Swimmer& swimmer : swimmers) {
            // An arrived fish is cleared from its entry, so it goes idle once and isn't moved
            // again.
            if (!swimmer.fish) {
                continue;
            }
            // After 0.5 of 1.25 seconds k is 0.4, so a swim from 100 to 200 stands at 140. A zero
            // duration counts as arrived, which avoids dividing by zero.
            const float k = swimmer.duration > 0 ? std::min(1.f, t / swimmer.duration) : 1.f;
            Node& node = swimmer.fish->GetNode();
            node.SetWorldPosition(Vec2(swimmer.from + (swimmer.to - swimmer.from) * k, node.WorldPosition().y));
            if (k >= 1) {
                swimmer.fish->Idle();
                swimmer.fish = nullptr;
            }
        }
    }
    // Catches fish the loop didn't finish. With a target of 20, a racer going from 20 to 25 is
    // clamped to the finish both times; if no other fish swims, the longest duration is 0, the
    // loop doesn't run and this fish would keep its racing animation.
    for (Swimmer& swimmer : swimmers) {
        if (swimmer.fish) {
            swimmer.fish->Idle();
        }
    }
    UnLockAllButton();
}

void MiniGameRaceMainUI::OnClickClose() {
    if (GetCurrentButtonLockState()) {
        return;
    }
    Click();
    LockAllButton();
    if (race) {
        race->ScoreDeal();
    }
    CloseView();
    SkeletonAlpha(0, kFishFadeOutSeconds);
    // Without a claimable race the window just closes. Otherwise HasReward picks the window, and
    // the rank goes along as the int that RankOf expects.
    if (race && race->CheckCanClaim(false)) {
        const int rank = race->GetPlayerData().rank;
        TvUIMgr::Instance()->ShowView(
            race->HasReward() ? GameViewConfigEnum::FishRaceRewardUI : GameViewConfigEnum::FishRaceRewardUI2, rank);
    }
}

void MiniGameRaceMainUI::DoAndroidBack() {
    // The back key closes as the close button does, so an ended race still settles and shows its prize.
    if (TvUiMgrData() && TvUiMgrData()->canResponseToAndroidBack) {
        // The handler's own lock test still applies, so the back key does nothing while the fish
        // swim.
        OnClickClose();
    }
}

void MiniGameRaceMainUI::ClickBox(int rank) {
    if (!race) {
        return;
    }
    Click();
    GlobalRewardsTip* tip = GlobalRewardsTip::Instance();
    // Boxes are listed from rank 1, so rank 1 is entry 0; a missing box shows no tip.
    Node* box = At(boxList, rank - 1);
    if (tip && box) {
        tip->ShowRewards(box->WorldPosition(), race->GetRewardByRank(rank));
    }
}

void MiniGameRaceMainUI::LockAllButton() {
    UIWindowBase::LockAllButton();
    Interactable(closeButton, false);
}

void MiniGameRaceMainUI::UnLockAllButton() {
    UIWindowBase::UnLockAllButton();
    Interactable(closeButton, true);
}

// ---- The prize ----

void MiniGameRaceRewardUI::InitExternalData(const std::any& data) {
    UIWindowBase::InitExternalData(data);
    // Read first because the title, the medal and the reward row all follow from it.
    rank = RankOf(data);
    flown = false;
    const std::string title = TextConfigManager::Instance().GetText("Racing_Reward_Rank" + std::to_string(rank));
    for (const Handle<Label>& text : {rankText1, rankText2}) {
        if (text) {
            text->SetText(title);
        }
    }
    if (medal) {
        // Ranks 4 and 5 fall back to the third medal's sprite.
        UIUtil::SetSpriteByKey(medal.Get(), RankSprite(std::min(rank, 3)));
    }
    for (const Handle<Node>& node : {coinNode, shellNode}) {
        if (node) {
            // Both prizes start hidden and come back below only when this rank's rewards contain
            // them, so nothing stays from an earlier opening.
            node->SetActive(false);
        }
    }
    rewards.clear();
    const std::vector<RacingRewardConfig>& rows = ConfigManager::GetRacingRewardConfigData();
    // The rank is at least 1, so the index can't be negative. A table with fewer rows leaves the
    // rewards empty, and a count of 0 or less is left out.
    if (rank - 1 < static_cast<int>(rows.size())) {
        const RacingRewardConfig& row = rows[rank - 1];
        if (row.RewardCount1 > 0) {
            rewards[row.RewardID1] = row.RewardCount1;
        }
        if (row.RewardCount2 > 0) {
            rewards[row.RewardID2] = row.RewardCount2;
        }
    }
    MiniGameRaceCtrl* race = Race();
    // Paid as the window opens, into the temporary balance the flight commits; the race closes at once, so a second
    // opening pays nothing.
    const bool payable = race && race->CheckCanClaim(false);
    GameCtrl* game = GameCtrl::Instance();
    if (payable && game && game->PlayerProperty()) {
        for (const auto& [id, count] : rewards) {
            game->PlayerProperty()->AddItem(id, count, ItemGotSourceType::race, true);
        }
    }
    // Kept for OnClickContinue: when the claim was refused, the amounts are still shown below but
    // nothing flies.
    paid = payable;
    for (const auto& [id, count] : rewards) {
        const bool coins = id == ItemHelper::Coin;
        // Every id other than Coin writes to the shell label, but the shell node is shown just for
        // Diamond.
        if (const Handle<Node>& node = coins ? coinNode : shellNode; node && (coins || id == ItemConst::Diamond)) {
            node->SetActive(true);
        }
        if (const Handle<Label>& text = coins ? coinNumText : shellNumText; text) {
            text->SetText(std::to_string(count));
        }
    }
    if (race) {
        // Must follow the claim test and the grant above, which need the race still open.
        race->FinishCurMiniGameCycle();
    }
    // The prize and the race's end are written together at once: a kill during the flight loses neither.
    SaveLoadMgr::Instance().HighPrioritySave();
}

void MiniGameRaceRewardUI::AfterOpen() {
    UIWindowBase::AfterOpen();
    if (titleParticle) {
        titleParticle->SetActive(true);
    }
    UnLockAllButton();
}

void MiniGameRaceRewardUI::OnClickContinue() {
    // The flown flag holds even if the buttons are unlocked again, so one opening flies its prize
    // at most once.
    if (GetCurrentButtonLockState() || flown) {
        return;
    }
    flown = true;
    Click();
    LockAllButton();
    GameViewController& view = GameViewController::Instance();
    if (!paid) {
        // With the map empty, both lookups below miss and no flight starts for a prize that wasn't
        // granted.
        rewards.clear();
    }
    // Both flights start before CloseView, while the prize nodes are still there to fly from.
    if (const auto shells = rewards.find(ItemConst::Diamond); shells != rewards.end() && shellNode) {
        view.FlyDiamond(shellNode.Get(), nullptr, shells->second, nullptr, 0);
    }
    if (const auto coins = rewards.find(ItemHelper::Coin); coins != rewards.end() && coinNode) {
        view.FlyCoins(coinNode.Get(), coins->second, nullptr);
    }
    CloseView();
    if (titleParticle) {
        titleParticle->SetActive(false);
    }
}

void MiniGameRaceRewardUI::DoAndroidBack() {
    // The back key is continue: the prize flies home and is committed as it lands.
    if (TvUiMgrData() && TvUiMgrData()->canResponseToAndroidBack) {
        OnClickContinue();
    }
}

void MiniGameRaceRewardUI::LockAllButton() {
    UIWindowBase::LockAllButton();
    Interactable(continueBtn, false);
}

void MiniGameRaceRewardUI::UnLockAllButton() {
    UIWindowBase::UnLockAllButton();
    Interactable(continueBtn, true);
}

// ---- The consolation ----

void MiniGameRacePityUI::InitExternalData(const std::any& data) {
    UIWindowBase::InitExternalData(data);
    // The cycle ends and is saved on opening, so leaving in any way can't bring the same result
    // back. Continue then has nothing to do but close.
    if (MiniGameRaceCtrl* race = Race()) {
        race->FinishCurMiniGameCycle();
        SaveLoadMgr::Instance().HighPrioritySave();
    }
}

void MiniGameRacePityUI::OnClickContinue() {
    if (GetCurrentButtonLockState()) {
        return;
    }
    Click();
    CloseView();
}

void MiniGameRacePityUI::LockAllButton() {
    UIWindowBase::LockAllButton();
    Interactable(continueBtn, false);
}

void MiniGameRacePityUI::UnLockAllButton() {
    UIWindowBase::UnLockAllButton();
    Interactable(continueBtn, true);
}

// ---- The home entrance ----

void MiniGameRaceEntranceUI::Init(MiniGameRaceCtrl* raceCtrl, Action<> callBack) {
    race = raceCtrl;
    // Without a callback the button keeps the listeners it has. With one, both the listeners and
    // the action list are emptied first, so calling Init again doesn't make one press fire several
    // times.
    if (callBack && iconButton) {
        iconButton->RemoveAllListeners();
        iconButton->action.clear();
        iconButton->AddListener(std::move(callBack));
    }
    UpdateRank();
}

void MiniGameRaceEntranceUI::UpdateRank() {
    // The empty test comes before GetPlayerData because an entrance can be set up before the race
    // has players.
    if (!rankImage || !race || race->GetPlayers().empty()) {
        return;
    }
    const int rank = race->GetPlayerData().rank;
    const bool shown = rank >= 1 && rank <= 3;
    // Hidden as well as shown here, so a player who drops from third to fourth loses the medal at
    // the next update.
    rankImage->GetNode().SetActive(shown);
    if (shown) {
        UIUtil::SetSpriteByKey(rankImage.Get(), RankSprite(rank));
    }
}

void MiniGameRaceEntranceUI::SetButtonState(bool enabled) {
    Interactable(iconButton, enabled);
}

void MiniGameRaceEntranceUI::StartCountDown(DateTime endTime, Action<> onCountDownFinish) {
    if (countDown) {
        // Unlike the race windows, which pass no finish callback, the entrance lets its owner
        // react when the time runs out.
        countDown->Init(endTime, std::move(onCountDownFinish), 1, {}, Finished());
    }
}

VELMORA_COMPONENT(RaceFishItem);
VELMORA_COMPONENT(MiniGameRaceEnableUI);
VELMORA_COMPONENT(MiniGameRaceMainUI);
VELMORA_COMPONENT(MiniGameRaceRewardUI);
VELMORA_COMPONENT(MiniGameRacePityUI);
VELMORA_COMPONENT(MiniGameRaceEntranceUI);

} // namespace Velmora
