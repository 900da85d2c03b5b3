/*
 * Shows the season pass: the home button's progress, a ladder of small and big reward rows, claims
 * from those rows and the climb to a new level. Build fills the row list from the season's table,
 * and the ladder, the scrolling and the next-fish hint measure their positions from that list.
 * Rows claim through the pass controller and fly rewards only after it accepts; a big row then
 * reports to the window, which closes and presents the fish. When opened for a level-up, the
 * window is first drawn one level behind and LevelUp animates it to the real state under a touch
 * mask.
 */
#include "events/views/PassUI.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "aquarium/logic/AquariumController.h"
#include "data/config/SoundConfigManager.h"
#include "data/config/TextConfigManager.h"
#include "data/config/TimeTexts.h"
#include "economy/logic/ItemHelper.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Tween.h"
#include "engine/assets/Assets.h"
#include "engine/core/Clock.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SpriteImage.h"
#include "events/logic/PassController.h"
#include "framework/VelmoraEntry.h"
#include "play/GameCtrl.h"
#include "services/logic/AdTypes.h"
#include "services/logic/GameLogController.h"
#include "ui/ViewNodes.h"
#include "ui/controller/GameViewController.h"
#include "ui/data/BallRewardDialogUIData.h"
#include "ui/window/TvUIMgr.h"
#include "ui/window/UIUtil.h"
#include "utils/scene/EngineExtensions.h"

namespace Velmora {

namespace {

/// The climb of the ladder's gold to a new level, and the shorter one to the last badge.
constexpr float kClimbSeconds = 1;
// Also the length of the lock's fade, so the lock disappears just as the gold reaches the last
// badge.
constexpr float kTopClimbSeconds = 0.5f;

void Play(SoundConfigEnum sound) {
    SoundConfigManager::Instance().PlayAudio(sound);
}

// Null without a game; the views then skip their work or draw rows as unclaimed.
PassController* Pass() {
    GameCtrl* game = GameCtrl::Instance();
    return game ? game->Pass() : nullptr;
}

std::string Plus(int value) {
    return "+" + std::to_string(value);
}

void PlayState(const Handle<Animator>& animator, std::string_view state) {
    // A missing animator or state is passed over, so the animator keeps what it was showing.
    if (animator && animator->HasState(state)) {
        animator->Play(state);
    }
}

/// Flies a pass reward from a row: coins to the coin bar, experience to the level bar.
void FlyReward(int itemId, int count, Node* from) {
    // An id that is neither coins nor experience flies nothing. This is purely the visual part:
    // callers claim the reward first.
    GameViewController& view = GameViewController::Instance();
    if (itemId == ItemConst::GoldID) {
        view.FlyCoins(from, count, nullptr);
    } else if (itemId == ItemConst::Exp) {
        view.FlyExps(from, nullptr, nullptr, count);
    }
}

std::string FishIcon(int fishId) {
    return "fish_icon_" + std::to_string(fishId);
}

} // namespace

// ---- The home button ----

void PassHomeUIBtnUI::Init(Action<> action) {
    // Both listener lists are emptied so that repeated Init calls don't stack handlers; without an
    // action the existing ones stay.
    if (btn && action) {
        btn->RemoveAllListeners();
        btn->action.clear();
        btn->AddListener(std::move(action));
    }
    RefreshData();
}

void PassHomeUIBtnUI::SetButtonState(bool state) {
    if (btn) {
        btn->interactable = state;
    }
}

void PassHomeUIBtnUI::RefreshData() {
    PassController* pass = Pass();
    if (!pass) {
        return;
    }
    // The season is brought up to date before the lock, the red dot and the experience are read
    // from it.
    pass->RefreshSeasonData(false);
    const bool locked = pass->IsLocked();
    Show(lockObj, locked);
    Show(red, !locked && pass->HasRedDot());
    Show(ProgressBg, !locked);
    if (ProgressBody) {
        ProgressBody->GetNode().SetActive(!locked);
        // The bar measures progress toward the next level: 30 of 120 experience gives 0.25. At the
        // top level there is no next one, so the need is taken as 0 and the bar is drawn full.
        const int need = pass->ReachMaxLevel() ? 0 : pass->GetLevelNeedExp(pass->CurLevel() + 1);
        ProgressBody->SetValue(need > 0 ? std::min(1.f, static_cast<float>(pass->CurExp()) / need) : 1.f, false);
    }
}

void PassHomeUIBtnUI::OnHit() {
    if (PassController* pass = Pass()) {
        // The temporary experience is cleared before the refresh, so the bar is drawn from the
        // values that remain after it.
        pass->ClearTmpExp();
    }
    RefreshData();
    if (particle) {
        particle->SetActive(true);
        Routines::After(*this, 2, {this, [this] {
                                       // Two seconds have passed since the particle was switched
                                       // on, so the handle is tested again before use.
                                       if (particle) {
                                           particle->SetActive(false);
                                       }
                                   }});
    }
    Play(SoundConfigEnum::au_game_CollectHearts);
}

// ---- A small row ----

void PassSmallRewardItem::InitData(const PassConfig& row, int level) {
    // A copy of the row is kept because the click handlers need its level and rewards long after
    // this call. The level parameter is the one the window shows, which is one behind the pass
    // while a level-up waits to be played.
    passConfig = row;
    PassController* pass = Pass();
    Show(freeCoinImg, row.RewardType1 == ItemConst::GoldID);
    Show(freeExpImg, row.RewardType1 == ItemConst::Exp);
    EngineExtensions::SetTextSafe(freeTxt, Plus(row.RewardValue1));
    EngineExtensions::SetTextSafe(rvCoinTxt, Plus(row.RewardValue2));
    EngineExtensions::SetTextSafe(rvExpTxt, Plus(row.RewardValue3));
    EngineExtensions::SetTextSafe(levelTxt, std::to_string(row.Level));
    // A status of 1 counts as claimed; the free side and the video side are tracked separately.
    const bool freeDone = pass && pass->GetFreeStatus(row.Level) == 1;
    const bool rvDone = pass && pass->GetRvStatus(row.Level) == 1;
    // A claimed reward keeps its amount, as the video side does; its check mark stands under it.
    if (freeTxt) {
        freeTxt->GetNode().SetActive(true);
    }
    // With level 4 shown, rows 1 to 4 are open and row 5 is locked. The claim states matter just
    // for open rows.
    if (level < row.Level) {
        PlayState(animator, "Locked");
    } else {
        PlayState(animator, freeDone && rvDone ? "Claimed"
                            : freeDone         ? "ClaimedLeft"
                            : rvDone           ? "ClaimedRight"
                                               : "Unlocked");
    }
}

// Runs after a successful claim, so at least one side is done, and the last choice means the video
// side alone.
void PassSmallRewardItem::PlayClaimState() {
    PassController* pass = Pass();
    const bool freeDone = pass && pass->GetFreeStatus(passConfig.Level) == 1;
    const bool rvDone = pass && pass->GetRvStatus(passConfig.Level) == 1;
    PlayState(animator, freeDone && rvDone ? "Claimed" : freeDone ? "ClaimedLeft" : "ClaimedRight");
}

void PassSmallRewardItem::OnFreeClicked() {
    Play(SoundConfigEnum::au_common_click);
    PassController* pass = Pass();
    // A refused claim ends here, before anything flies or the check mark appears.
    if (!pass || !pass->ClaimFreeReward(passConfig.Level)) {
        return;
    }
    // The reward flies from its amount label, or from the row itself when there is no label.
    FlyReward(passConfig.RewardType1, passConfig.RewardValue1, freeTxt ? &freeTxt->GetNode() : &GetNode());
    PlayClaimState();
    PlayState(freeGou, "Appear");
}

void PassSmallRewardItem::OnRvClicked() {
    Play(SoundConfigEnum::au_common_click);
    PassController* pass = Pass();
    if (!pass) {
        return;
    }
    // The season, level and row are copied now because the video's answer comes later, when this
    // row may have been filled with other data.
    const int season = pass->CurSeason();
    const int level = passConfig.Level;
    const PassConfig row = passConfig;
    GameViewController::Instance().ShowRewardVideoAd(
        RVAdsSourceType::pass,
        {this, [this, season, level, row](RewardVideoStatus status) {
             PassController* now = Pass();
             // The level is claimed only if the video succeeded and the season is still the one it
             // was started in; otherwise the same level number could claim a reward of the new
             // season. The controller is fetched again instead of being kept across the wait.
             if (status != RewardVideoStatus::Successful || !now || now->CurSeason() != season ||
                 !now->ClaimRvReward(level)) {
                 return;
             }
             FlyReward(row.RewardType2, row.RewardValue2, rvCoinTxt ? &rvCoinTxt->GetNode() : &GetNode());
             FlyReward(row.RewardType3, row.RewardValue3, rvExpTxt ? &rvExpTxt->GetNode() : &GetNode());
             PlayClaimState();
             PlayState(rvGou, "Appear");
         }});
}

// ---- A big row ----

void PassBigRewardItem::InitData(const PassConfig& row, int level, PassMainDialogUI* window) {
    passConfig = row;
    // Kept so that a claim can tell the window which fish was won.
    mainDialog = window;
    if (fishImg) {
        UIUtil::SetSpriteByKey(fishImg.Get(), FishIcon(row.RewardType1));
    }
    EngineExtensions::SetTextSafe(coinTxt, Plus(row.RewardValue2));
    EngineExtensions::SetTextSafe(expTxt, Plus(row.RewardValue3));
    EngineExtensions::SetTextSafe(levelTxt, std::to_string(row.Level));
    PassController* pass = Pass();
    // A big row has a single claim, recorded in the free status.
    const bool done = pass && pass->GetFreeStatus(row.Level) == 1;
    if (coinTxt) {
        // Unlike a small row, a claimed big row hides its amounts.
        coinTxt->GetNode().SetActive(!done);
    }
    if (expTxt) {
        expTxt->GetNode().SetActive(!done);
    }
    PlayState(animator, level < row.Level ? "Locked" : done ? "Claimed" : "Unlocked");
}

void PassBigRewardItem::OnClaimClicked() {
    Play(SoundConfigEnum::au_common_click);
    PassController* pass = Pass();
    GameCtrl* game = GameCtrl::Instance();
    AquariumController* aquarium = game ? game->Aquarium() : nullptr;
    // Asked before the claim: the fish drops into the aquarium only when it finds room there.
    const bool fits = aquarium && aquarium->CanAddFishInAquarium(passConfig.RewardType1, -1);
    // Nothing is shown for a refused claim, and the window isn't told of it.
    if (!pass || !pass->ClaimBigReward(passConfig.Level)) {
        return;
    }
    FlyReward(passConfig.RewardType2, passConfig.RewardValue2, coinImg.Get());
    FlyReward(passConfig.RewardType3, passConfig.RewardValue3, expImg.Get());
    PlayState(animator, "Claimed");
    PlayState(claimedGou, "Appear");
    if (mainDialog) {
        // The sign carries the answer about room: fish 12 is passed as 12 when it fits and as -12
        // when it doesn't. This relies on fish ids being above zero.
        mainDialog->AfterBigClaim(fits ? passConfig.RewardType1 : -passConfig.RewardType1);
    }
}

// ---- The pass window ----

void PassMainDialogUI::InitExternalData(const std::any& data) {
    UIWindowBase::InitExternalData(data);
    const auto* flag = std::any_cast<bool>(&data);
    // Just a bool payload of true asks for the level-up animation; any other payload opens the
    // window normally.
    isLevelUp = flag && *flag;
    pass = Pass();
    Show(touchMask, false);
    if (!pass) {
        return;
    }
    // Refreshed before Build, which reads the levels, the experience and the row table.
    pass->RefreshSeasonData(false);
    Build();
}

void PassMainDialogUI::SetProgress(int have, int need) {
    // The text shows the raw numbers while the bar stops at full: 150 of 100 reads "150/100" over
    // a full bar. A need of 0 also gives a full bar.
    EngineExtensions::SetTextSafe(progressTxt, std::to_string(have) + "/" + std::to_string(need));
    if (progressImg) {
        progressImg->SetValue(need > 0 ? std::min(1.f, static_cast<float>(have) / need) : 1.f, false);
    }
}

void PassMainDialogUI::Build() {
    const int maxLevel = pass->MaxLevel();
    // For a level-up the window is drawn as it was one level ago, which gives LevelUp a state to
    // animate from.
    const int level = pass->CurLevel() - (isLevelUp ? 1 : 0);
    shownLevel = level;
    EngineExtensions::SetTextSafe(levelTxt, std::to_string(std::min(level + 1, maxLevel)));
    // At pass level 5 a normal opening shows 6 in both labels. A level-up opening takes level as 4
    // and shows 5 and 6, so the second label already holds the number the first will change to.
    // Both stop at the top level.
    EngineExtensions::SetTextSafe(nextLevelTxt, std::to_string(std::min(isLevelUp ? level + 2 : level + 1, maxLevel)));
    if (isLevelUp) {
        const int need = pass->GetLevelNeedExp(level + 1);
        // Works back to a point on the previous level's bar. With a need of 100, CurExp of 30 and
        // LevelExp of 50 it starts at 80 of 100; with LevelExp of 200 the result would be negative
        // and is raised to 0.
        SetProgress(std::max(need + pass->CurExp() - pass->LevelExp(), 0), need);
    } else if (level >= maxLevel) {
        const int need = pass->GetLevelNeedExp(maxLevel);
        SetProgress(need, need);
    } else {
        SetProgress(pass->CurExp(), pass->GetLevelNeedExp(level + 1));
    }
    // Uses the pass's real level, not the lowered one, so the fish hint is already right during a
    // level-up.
    tireLevel = pass->GetNextBigRewardLevel(pass->CurLevel());
    UpdateTier();

    // Emptied before the old nodes are destroyed, so the list doesn't keep pointing at them.
    rows.clear();
    if (const auto* layout = listViewContent ? listViewContent->GetComponent<VerticalLayout>() : nullptr) {
        // The depth calculations must use the same padding and spacing as the layout, or the
        // ladder would drift away from the rows.
        listTop = layout->padding.top;
        rowGap = layout->spacing;
    }
    if (listViewContent) {
        // The rows of the last opening go; the ladder stays.
        for (Node* child : std::vector<Node*>(listViewContent->Children())) {
            // The loop walks a copy of the children because destroying one changes the real list.
            if (child->GetComponent<PassSmallRewardItem>() || child->GetComponent<PassBigRewardItem>()) {
                child->DestroyImmediately();
            }
        }
        if (const std::vector<PassConfig>* season = pass->GetSeasonConfigList(0)) {
            for (const PassConfig& row : *season) {
                Node* made = Assets::Instantiate(row.Type != 0 ? "events/PassBigReward" : "events/PassSmallReward",
                                                 listViewContent.Get());
                if (!made) {
                    continue;
                }
                // The component found on the node decides how it is filled; the row's Type merely
                // chose what to create.
                if (auto* big = made->GetComponent<PassBigRewardItem>()) {
                    big->InitData(row, level, this);
                } else if (auto* small = made->GetComponent<PassSmallRewardItem>()) {
                    small->InitData(row, level);
                }
                // RowOf and the depth methods take rows[level - 1] as the row of a level, so the
                // season's table must start at level 1 and go up without gaps.
                rows.push_back(made);
            }
        }
    }
    // Placed after the rows are made, since the ladder's positions are sums of their heights.
    PlaceLadder(level);
    ScrollTo(level, false);
}

// Gives the distance from the top of the list to the middle of a level's row, counted downward;
// callers negate it for an anchored y. With a padding of 20, rows 100 high and gaps of 10, level 1
// lies at 70 and level 3 at 20 + 220 + 50 = 290. Level 0 gives the padding alone, and a level past
// the list gives the depth after all rows.
float PassMainDialogUI::BadgeDepth(int level) const {
    float depth = listTop;
    for (int i = 1; i < level && i <= static_cast<int>(rows.size()); ++i) {
        depth += rows[i - 1]->SizeDelta().y + rowGap;
    }
    return level >= 1 && level <= static_cast<int>(rows.size()) ? depth + rows[level - 1]->SizeDelta().y / 2 : depth;
}

// Gives the middle of the gap under a level's row, where the reached part meets the locked part.
// In the same layout level 2 gives 20 + 220 - 5 = 235. Level 0 gives 0, the very top.
float PassMainDialogUI::GapDepth(int level) const {
    float depth = listTop;
    for (int i = 1; i <= level && i <= static_cast<int>(rows.size()); ++i) {
        depth += rows[i - 1]->SizeDelta().y + rowGap;
    }
    return level >= 1 ? depth - rowGap / 2 : 0;
}

float PassMainDialogUI::ReachedDepth(int level) const {
    // Below the last row there is no locked row to divide from, so at the top level the gold ends
    // on the last badge instead of in a gap.
    return pass && level >= pass->MaxLevel() ? BadgeDepth(static_cast<int>(rows.size())) : GapDepth(level);
}

void PassMainDialogUI::PlaceLadder(int level) {
    const int count = static_cast<int>(rows.size());
    const float first = BadgeDepth(1);
    if (mainProgressBg) {
        mainProgressBg->SetAnchoredPosition({0, -first});
        // The track runs from the first badge to the last: with three such rows, 290 - 70 = 220.
        mainProgressBg->SetSizeDelta({mainProgressBg->SizeDelta().x, std::max(0.f, BadgeDepth(count) - first)});
    }
    const float reached = ReachedDepth(level);
    if (mainProgressImage) {
        mainProgressImage->SetAnchoredPosition({0, -first});
        // At level 2 the gold is 235 - 70 = 165 high. At level 0 the reached depth lies above the
        // first badge, and the negative height is raised to 0.
        mainProgressImage->SetSizeDelta({mainProgressImage->SizeDelta().x, std::max(0.f, reached - first)});
    }
    const bool locked = pass && level < pass->MaxLevel() && count > 0;
    for (const Handle<Node>& marker : {lockLine, lockLight}) {
        if (marker) {
            // A climb left from an earlier level-up is stopped, or it would go on moving the
            // marker after it is placed here.
            Tweens::Kill(*marker);
            marker->SetActive(locked);
            marker->SetAnchoredPosition({marker->AnchoredPosition().x, -reached});
        }
    }
    if (lockLine) {
        if (auto* group = lockLine->GetComponent<CanvasGroup>()) {
            // LevelUp fades this group to 0 at the top level, so it is made opaque again for the
            // next drawing.
            group->alpha = 1;
        }
    }
    if (auto* glow = lockLight ? lockLight->GetComponent<SpriteImage>() : nullptr) {
        // A negative value means the glow's own alpha hasn't been noted yet. It is read once,
        // before LevelUp can fade it, and put back on later drawings.
        if (lockLightAlpha < 0) {
            lockLightAlpha = glow->color.a;
        }
        glow->color.a = lockLightAlpha;
    }
}

Node* PassMainDialogUI::RowOf(int level) const {
    return level >= 1 && level <= static_cast<int>(rows.size()) ? rows[level - 1] : nullptr;
}

void PassMainDialogUI::UpdateTier() {
    if (!pass) {
        return;
    }
    // A level of 0 or less means no big row was found ahead, so the hint points to the top level.
    // OnJumpClicked scrolls to the same stored value.
    if (tireLevel <= 0) {
        tireLevel = pass->MaxLevel();
    }
    const PassConfig* row = pass->GetPassConfig(tireLevel);
    if (row && nextFishImg) {
        UIUtil::SetSpriteByKey(nextFishImg.Get(), FishIcon(row->RewardType1));
    }
    EngineExtensions::SetTextSafe(
        nextFishTxt, TextConfigManager::Instance().GetText("pass_fish_tier_notice", {std::to_string(tireLevel)}));
}

void PassMainDialogUI::ScrollTo(int level, bool animated) {
    if (!scrollRect || rows.empty()) {
        return;
    }
    // Rows run from the top; the level's row sits near the top of the list's view.
    float y = 0;
    // Adds up the rows above the target: with rows 100 high and gaps of 10, level 3 scrolls to
    // 220, and level 0 or 1 to the top.
    for (int i = 1; i < level && i <= static_cast<int>(rows.size()); ++i) {
        y += rows[i - 1]->SizeDelta().y + rowGap;
    }
    // Any glide left from a swipe is stopped, so it doesn't pull the list away from the position
    // set here.
    scrollRect->StopMovement();
    if (!animated) {
        scrollRect->SetContentPosition({0, y});
        return;
    }
    // The window and the target are passed as parameters, not captured. Parameters are copied into
    // the coroutine's frame, while captures would vanish with the temporary lambda at the first
    // wait.
    StartRoutine([](PassMainDialogUI* self, float to) -> Routine {
        const float from = self->scrollRect->ContentPosition().y;
        for (int i = 1; i <= 30; ++i) {
            const float t = i / 30.f;
            // The scroll slows toward its end: halfway through the steps it has covered 1 - 0.25 =
            // 0.75 of the way, and step 30 lands exactly on the target.
            self->scrollRect->SetContentPosition({0, from + (to - from) * (1 - (1 - t) * (1 - t))});
            co_await Seconds(0.5f / 30);
        }
    }(this, y));
}

void PassMainDialogUI::AfterOpen() {
    UIWindowBase::AfterOpen();
    if (isLevelUp && pass) {
        // The mask stays up until the last line of LevelUp, so no row can be claimed while it is
        // drawn in its old state.
        SetEnabled(false);
        StartRoutine(LevelUp());
    }
}

// Plays the level-up in order: the bar fills, the badge changes, the gold and the lock move, the
// bar restarts with the new level's experience, and at last the reached row unlocks.
Routine PassMainDialogUI::LevelUp() {
    co_await Seconds(1);
    const int reached = shownLevel + 1;
    const int need = pass->GetLevelNeedExp(reached);
    if (progressImg) {
        const float from = progressImg->Value();
        for (int i = 1; i <= 30; ++i) {
            // Fills evenly from wherever Build left the bar: from 0.8, step 15 of 30 shows 0.9.
            progressImg->SetValue(from + (1 - from) * i / 30.f, false);
            co_await Seconds(0.5f / 30);
        }
    }
    EngineExtensions::SetTextSafe(progressTxt, std::to_string(need) + "/" + std::to_string(need));
    Play(SoundConfigEnum::au_pass_levelup);
    if (schedule && schedule->HasState("Schedule_Up")) {
        // Waits for the badge animation, so the number changes only after it has played.
        co_await schedule->Play("Schedule_Up");
    }
    EngineExtensions::SetTextSafe(levelTxt, std::to_string(std::min(reached + 1, pass->MaxLevel())));
    // The gold climbs to the new level and the lock moves down with it; at the top the lock fades away.
    const bool top = pass->ReachMaxLevel();
    const float climb = top ? kTopClimbSeconds : kClimbSeconds;
    const float to = ReachedDepth(reached);
    if (mainProgressImage) {
        // The height is measured from the first badge, as in PlaceLadder, so the climb ends where
        // a fresh drawing would put it.
        Tweens::Height(*mainProgressImage, std::max(0.f, to - BadgeDepth(1)), climb);
    }
    for (const Handle<Node>& marker : {lockLine, lockLight}) {
        if (marker) {
            Tweens::MoveAnchoredY(*marker, -to, climb);
        }
    }
    if (top) {
        if (auto* group = lockLine ? lockLine->GetComponent<CanvasGroup>() : nullptr) {
            Tweens::Alpha(*group, 0, kTopClimbSeconds);
        }
        if (auto* glow = lockLight ? lockLight->GetComponent<SpriteImage>() : nullptr) {
            Tweens::Alpha(*glow, 0, kTopClimbSeconds);
        }
    }
    if (top) {
        SetProgress(need, need);
    } else {
        // The finished level's numbers are replaced by an empty bar for the next level before it
        // fills again.
        SetProgress(0, pass->GetLevelNeedExp(reached + 1));
        const int target = pass->CurExp();
        const int next = pass->GetLevelNeedExp(reached + 1);
        for (int i = 1; i <= 30 && progressImg; ++i) {
            // With 30 of 120 experience, step 15 shows 0.125 and the last step 0.25. The numbers
            // beside the bar stay at 0 until SetProgress below writes the final ones.
            progressImg->SetValue(next > 0 ? std::min(1.f, static_cast<float>(target) * i / 30.f / next) : 1.f, false);
            co_await Seconds(0.5f / 30);
        }
        SetProgress(target, next);
    }
    Play(SoundConfigEnum::au_pass_linemove);
    // The climb runs alongside the steps above. Below the top, the half second of filling and this
    // half second cover its 1 second; at the top this wait alone covers the shorter climb and
    // fade, so the lock is hidden after it has faded.
    co_await Seconds(0.5f);
    if (top) {
        Show(lockLine, false);
        Show(lockLight, false);
    }
    // Build drew this row as locked because it used the level before, so the unlocking animation
    // starts from the right state.
    if (Node* row = RowOf(reached)) {
        if (auto* small = row->GetComponent<PassSmallRewardItem>()) {
            PlayState(small->animator, "Locked_Unlocked");
        } else if (auto* big = row->GetComponent<PassBigRewardItem>()) {
            PlayState(big->animator, "Locked_Unlocked");
        }
    }
    shownLevel = reached;
    SetEnabled(true);
}

void PassMainDialogUI::OnUpdate() {
    if (leftTxt && pass) {
        const long long seconds = (pass->RefreshTime().Ticks() - Clock::LocalNow().Ticks()) / DateTime::kTicksPerSecond;
        // The window closes itself when the season runs out. The closing test keeps later frames
        // from asking for it again.
        if (seconds <= 0 && IsActive() && !IsClosing()) {
            CloseView();
            return;
        }
        const TimeSpan left = TimeSpan::FromSeconds(static_cast<double>(seconds));
        // 86400 seconds is one day: 90000 seconds left uses the days form, 3600 the hours and
        // minutes.
        leftTxt->SetText(seconds >= 86400 ? TimeTexts::DaysHoursOrClock(left) : TimeTexts::HoursMinutes(left));
    }
    // The next fish level follows the list: the first big row below the middle of the view.
    if (!scrollRect || !pass) {
        return;
    }
    const float at = scrollRect->ContentPosition().y;
    // The row search runs just on frames where the list has moved.
    if (at == lastScrollPos) {
        return;
    }
    lastScrollPos = at;
    // With the list scrolled to 200 and a view 600 high, the middle lies at 500.
    const float middle = at + scrollRect->Viewport().Size().y / 2;
    float y = 0;
    for (Node* row : rows) {
        // Here y is the end of the row with its gap, so a big row that crosses the middle still
        // counts. If no big row follows, the hint keeps its level.
        y += row->SizeDelta().y + rowGap;
        if (y > middle && row->GetComponent<PassBigRewardItem>()) {
            const int level = row->GetComponent<PassBigRewardItem>()->Config().Level;
            if (level != tireLevel) {
                tireLevel = level;
                UpdateTier();
            }
            break;
        }
    }
}

void PassMainDialogUI::SetEnabled(bool enabled) {
    // Blocks input by laying the mask over the window; the buttons themselves aren't changed.
    Show(touchMask, !enabled);
}

void PassMainDialogUI::AfterBigClaim(int fishId) {
    // Blocks touches for the two seconds in which the claim's animations and flights play, so no
    // second claim can start before the window closes.
    SetEnabled(false);
    DelayCall(2, {this, [this, fishId] {
                      CloseView();
                      Play(SoundConfigEnum::au_dailybonus_got_fish);
                      BallRewardDialogUIData record;
                      record.fromDailyBonus = true;
                      // Removes the sign that said whether the fish found room; the dialog shows
                      // the fish in both cases.
                      record.fishId = std::abs(fishId);
                      if (fishId > 0) {
                          // Only a fish that entered the aquarium is announced to it.
                          record.onCloseCallback = [id = fishId] { UIUtil::Broadcast("fish_buy_new", std::any(id)); };
                      }
                      TvUIMgr::Instance()->ShowView(GameViewConfigEnum::BallRewardDialog, record);
                  }});
}

void PassMainDialogUI::OnCloseClicked2() {
    Play(SoundConfigEnum::au_common_click);
    CloseView();
}

void PassMainDialogUI::OnFaqClicked() {
    Play(SoundConfigEnum::au_common_click);
    if (GameCtrl* game = GameCtrl::Instance()) {
        // Logging needs the game, but the help dialog below opens without it too.
        game->LogController().Sink().LogEvent(GameLogEvents::Pass, Json{{"ClickPassFaq", "1"}});
    }
    TvUIMgr::Instance()->ShowView(GameViewConfigEnum::PassFaqDialog);
}

void PassMainDialogUI::OnJumpClicked() {
    Play(SoundConfigEnum::au_common_click);
    // The target position is worked out when the call starts, so the scroll still ends at this
    // level even though OnUpdate may change the hint on the way.
    ScrollTo(tireLevel, true);
}

void PassFaqDialog::OnClickClose() {
    Play(SoundConfigEnum::au_common_click);
    CloseView();
}

VELMORA_COMPONENT(PassHomeUIBtnUI);
VELMORA_COMPONENT(PassSmallRewardItem);
VELMORA_COMPONENT(PassBigRewardItem);
VELMORA_COMPONENT(PassMainDialogUI);
VELMORA_COMPONENT(PassFaqDialog);

} // namespace Velmora
