/*
 * Runs the bingo card window, the window for a finished card's reward, the round-over notice and
 * the home-screen entrance. The main window paints itself from the record held by the bingo
 * controller and keeps raw pointers into that record's map, so the grid has to be bound again when
 * the card changes. A tap on the draw button makes the controller draw a ball and saves; a
 * coroutine then plays the result with the buttons locked. When that ball finishes a card, the
 * coroutine shows the winning line, moves the controller to the next card, repaints and opens the
 * reward window. Claiming there flies the coins and diamonds, or shows the fish and closes the
 * bingo window once the fish dialog is closed.
 */
#include "events/views/MiniGameBingoUI.h"

#include <algorithm>
#include <array>

#include "aquarium/logic/AquariumController.h"
#include "data/config/SoundConfigManager.h"
#include "data/config/TextConfigManager.h"
#include "data/save/SaveLoadMgr.h"
#include "economy/logic/ItemHelper.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SpriteImage.h"
#include "home/views/FlyItemMgr.h"
#include "home/views/GlobalRewardsTip.h"
#include "home/views/SimpleCountDown.h"
#include "play/GameCtrl.h"
#include "tools/logic/GuideCtrl.h"
#include "ui/ViewNodes.h"
#include "ui/controller/GameViewController.h"
#include "ui/data/BallRewardDialogUIData.h"
#include "ui/data/CommonSystemFlowUIData.h"
#include "ui/window/TvUIMgr.h"
#include "ui/window/UIUtil.h"
#include "utils/Debugger.h"

namespace Velmora {

namespace {

void Play(SoundConfigEnum sound) {
    SoundConfigManager::Instance().PlayAudio(sound);
}

// Null while there is no GameCtrl, so the window has to open and repaint without a controller too.
MiniGameBingoCtrl* Bingo() {
    GameCtrl* game = GameCtrl::Instance();
    return game ? game->MiniGameBingo() : nullptr;
}

std::string FishIcon(int fishId) {
    return "fish_icon_" + std::to_string(fishId);
}

} // namespace

// ---- A cell ----

void MiniGameBingoItem::Refresh() {
    // A cell bound to null keeps the look it had before; nothing is cleared here.
    if (!cell) {
        return;
    }
    // Both labels get the number, so neither needs an update when PlayTurnRed or PlayWin switches
    // the look without calling Refresh.
    for (const Handle<Label>& text : {numText, numTextMarked}) {
        if (text) {
            text->SetText(std::to_string(cell->num));
        }
    }
    // A marked cell hides its icon even while isCoin is still set in the data, so a reopened card
    // does not offer the same coin twice.
    if (coinIcon) {
        coinIcon->SetActive(cell->isCoin && !cell->selected);
    }
    if (diamondIcon) {
        diamondIcon->SetActive(cell->isDiamond && !cell->selected);
    }
    // These are the resting looks. A cell that was marked earlier goes straight to "RedIdle",
    // while "Red" is left to PlayTurnRed for the moment of the hit.
    if (animator) {
        animator->Play(cell->selected ? "RedIdle" : "Idle");
    }
}

// Hides the icons itself instead of relying on Refresh, because NextBallAnim refreshes the grid
// after a finished card but not after an ordinary hit.
void MiniGameBingoItem::PlayTurnRed() {
    if (coinIcon) {
        coinIcon->SetActive(false);
    }
    if (diamondIcon) {
        diamondIcon->SetActive(false);
    }
    if (animator) {
        animator->Play("Red");
    }
    // Moving the cell among its siblings does not upset the grid, since BuildGrid finds cells by
    // name and not by child order.
    GetNode().SetAsLastSibling();
}

void MiniGameBingoItem::PlayWin() {
    if (animator) {
        animator->Play("Win");
    }
    GetNode().SetAsLastSibling();
}

// ---- A drawn ball ----

void MiniGameBingoBall::SetVisible(bool visible) {
    GetNode().SetActive(visible);
}

void MiniGameBingoBall::SetNum(int num) {
    // The result is a position in the variant list below, so the two orders must match. For
    // example 15 gives 0 (red), 16 gives 1 (blue) and 61 gives 4 (yellow); there is no upper
    // bound, so larger numbers stay yellow.
    const int colour = num <= 15 ? 0 : num <= 30 ? 1 : num <= 45 ? 2 : num <= 60 ? 3 : 4;
    int i = 0;
    for (const Handle<Node>& variant : {red, blue, green, purple, yellow}) {
        if (variant) {
            variant->SetActive(i == colour);
            // The number is written on the hidden variants as well, which costs little and leaves
            // no old number behind.
            if (auto* text = variant->Find<Label>("Num")) {
                text->SetText(std::to_string(num));
            }
        }
        // Counted outside the null test, so a missing variant does not shift the colours after it.
        ++i;
    }
}

// ---- The bingo window ----

void MiniGameBingoUI::Show() {
    TvUIMgr::Instance()->ShowView(GameViewConfigEnum::MiniGameBingoUI);
}

void MiniGameBingoUI::InitExternalData(const std::any& data) {
    UIWindowBase::InitExternalData(data);
    bingo = Bingo();
    // A true left over in drawing would make OnClickDraw ignore taps, so both flags start fresh on
    // each opening.
    drawing = false;
    inGuide = false;
    if (bingo) {
        // Both calls come before the painting below, so the grid, balls and rewards show the
        // record as these calls leave it.
        bingo->CleanTemp();
        bingo->FixBingoState();
        if (countDown) {
            // The end time is in Unix seconds. No finish callback is passed, so this window does
            // nothing of its own when the time runs out.
            countDown->Init(DateTime::FromUnixSeconds(bingo->GetRecord().endTime), nullptr, 1, {},
                            TextConfigManager::Instance().GetText("countdown_finished"));
        }
    }
    BuildGrid();
    RefreshGrid();
    RefreshBalls();
    RefreshDrawButton();
    RefreshRewards();
}

void MiniGameBingoUI::BuildGrid() {
    // Filled with nulls before the early return, so grid has MapSize * MapSize entries even
    // without a card root and the other methods can index it after a plain null test.
    grid.assign(MapSize * MapSize, nullptr);
    if (!cardRoot) {
        return;
    }
    for (int k = 1; k <= MapSize * MapSize; ++k) {
        const std::string name = "m_MiniGameBingo_Small" + std::to_string(k);
        Node* child = cardRoot->Find(name);
        if (!child) {
            // A missing cell is logged and stays null; the rest of the card still works.
            Debugger::LogDError(name + " not found ");
            continue;
        }
        auto* item = child->GetComponent<MiniGameBingoItem>();
        if (!item) {
            Debugger::LogDError(name + " MiniGameBingoItem not found ");
            continue;
        }
        // Node names count from 1 and the grid from 0: "m_MiniGameBingo_Small1" lands in grid[0].
        grid[k - 1] = item;
    }
}

void MiniGameBingoUI::RefreshGrid() {
    auto* map = bingo ? &bingo->GetRecord().bingoMap : nullptr;
    for (int k = 0; k < MapSize * MapSize; ++k) {
        if (!grid[k]) {
            continue;
        }
        // Cells run row by row. If MapSize were 5, k = 7 would be row 1, column 2.
        const int row = k / MapSize;
        const int column = k % MapSize;
        // The saved map may be empty or have short rows, so both sizes are tested before indexing;
        // a cell outside the map is bound to null.
        const bool bound = map && row < static_cast<int>(map->size()) && column < static_cast<int>((*map)[row].size());
        // The cell keeps a pointer into the controller's own map and does not own it. Whatever
        // replaces or resizes that map must be followed by RefreshGrid before a cell is refreshed
        // again. The const_cast only satisfies Bind, as the cell's methods just read the data.
        grid[k]->Bind(bound ? const_cast<MiniGameBingoItemData*>(&(*map)[row][column]) : nullptr);
        grid[k]->Refresh();
    }
}

void MiniGameBingoUI::RefreshBalls() {
    if (!ballRoot) {
        return;
    }
    // A named local, because drawn is a reference and needs something that lives to the end of the
    // method when there is no controller.
    const std::vector<int> none;
    const std::vector<int>& drawn = bingo ? bingo->GetRecord().bingoBallList : none;
    int i = 0;
    for (Node* child : ballRoot->Children()) {
        if (auto* ball = child->GetComponent<MiniGameBingoBall>()) {
            const bool shown = i < static_cast<int>(drawn.size());
            ball->SetVisible(shown);
            if (shown) {
                // The newest ball comes first. With 7, 22 and 40 drawn in that order, the slots
                // show 40, 22, 7 and the others are hidden; when there are more balls than slots,
                // the oldest are the ones left out.
                ball->SetNum(drawn[drawn.size() - 1 - i]);
            }
            // Only children that carry the ball component use up a slot, so decorations under the
            // same root do not leave gaps.
            ++i;
        }
    }
}

void MiniGameBingoUI::RefreshDrawButton() {
    const int balls = bingo ? bingo->GetRecord().bingoBallCount : 0;
    if (drawLabel) {
        // The label follows the same test as OnClickDraw: with a ball held the tap draws, without
        // one it leaves for a level.
        drawLabel->SetText(
            TextConfigManager::Instance().GetText(balls > 0 ? "Bingo_New_Ball_Btn" : "Bingo_Get_Ball_Btn"));
    }
    if (ballCountText) {
        ballCountText->SetText(bingo ? bingo->GetRedPointNum() : "0");
        // The badge is the label's parent node, so moving the label in the scene changes what is
        // hidden at zero balls.
        if (Node* badge = ballCountText->GetNode().Parent()) {
            badge->SetActive(balls > 0);
        }
    }
}

void MiniGameBingoUI::RefreshRewards() {
    if (!bingo) {
        return;
    }
    if (fishIcon) {
        UIUtil::SetSpriteByKey(fishIcon.Get(), FishIcon(bingo->GetFishID()));
    }
    if (progress) {
        progress->SetValue(bingo->GetProgress());
    }
    int i = 1;
    // Boxes are numbered from 1, as HasGotReward expects, and the counter also moves past a
    // missing animator so that later boxes keep their number.
    for (const Handle<Animator>& box : {boxAnimator1, boxAnimator2, boxAnimator3}) {
        if (box) {
            box->Play(bingo->HasGotReward(i) ? "Opened" : "Locked");
        }
        ++i;
    }
    RefreshRewardButtons();
}

void MiniGameBingoUI::RefreshRewardButtons() {
    int i = 1;
    for (const Handle<Button>& button : {rewardButton1, rewardButton2, rewardButton3, rewardButton4}) {
        // A box already received cannot be tapped. The fourth button, which has no box animator,
        // stays enabled in any case, and without a controller so do the other three.
        Interactable(button, i == 4 || !bingo || !bingo->HasGotReward(i));
        ++i;
    }
}

void MiniGameBingoUI::AfterOpen() {
    UIWindowBase::AfterOpen();
    // Enables the reward buttons along with the rest, so RefreshRewardButtons has to come after it
    // to switch the received boxes off again.
    UnLockAllButton();
    RefreshRewardButtons();
    // The first visit's tutorial points at the draw button.
    GameViewController::Instance().TryShowGuideUI(GameViewConfigEnum::MiniGameBingoUI, false, GuideEventType::None);
}

void MiniGameBingoUI::OnReveal() {
    UIWindowBase::OnReveal();
    SetDrawAnimator(true);
}

void MiniGameBingoUI::SetDrawAnimator(bool on) {
    if (drawAnimator) {
        drawAnimator->SetEnabled(on);
        // A stopped animator can leave the button at whatever size its clip had reached, so the
        // scale is put back to 1.
        if (!on && drawButton) {
            drawButton->GetNode().SetScale(1);
        }
    }
}

void MiniGameBingoUI::ShowBoxTip(int index) {
    // RefreshRewardButtons never disables the fourth button, so it is this test that keeps its tip
    // from showing once that reward has been received.
    if (!bingo || GetCurrentButtonLockState() || bingo->HasGotReward(index)) {
        return;
    }
    // index runs from 1 to 4, and the OnClickBox handlers pass nothing else; there is no range
    // check here.
    const Handle<Button> button = std::array{rewardButton1, rewardButton2, rewardButton3, rewardButton4}[index - 1];
    GlobalRewardsTip* tip = GlobalRewardsTip::Instance();
    if (!tip || !button) {
        return;
    }
    Play(SoundConfigEnum::au_common_click);
    // The title names how many cards are still to be finished for this box, the current one
    // included. With the map index at 1, box 3 gives 3 - 1 = 2.
    const std::string title =
        TextConfigManager::Instance().GetText("Bingo_Box_Tip", {std::to_string(index - bingo->GetCurMapIndex())});
    const std::vector<CommonRewardItemData> rewards = bingo->GetReward(index);
    const Vec2 at = button->GetNode().WorldPosition();
    // Only the first reward decides between a plain text tip and a list of items. The empty test
    // protects front(); an empty list takes the ShowRewards path with just its title.
    if (!rewards.empty() && ItemHelper::GetItemClass(rewards.front().ID) == 40) {
        tip->ShowTextContent(at, title, {}, 0, 2);
    } else {
        tip->ShowRewards(at, rewards, title, 0);
    }
}

CommonSystemFlowUIData MiniGameBingoUI::HelpRecord() {
    CommonSystemFlowUIData record;
    record.strImageAddresses = {"Windeal", "BingoBall", "ui_course_8"};
    record.strDesKeys = {"Bingo_Faq_1", "Bingo_Faq_2", "Bingo_Faq_3"};
    return record;
}

void MiniGameBingoUI::ShowHelp() {
    TvUIMgr::Instance()->ShowView(GameViewConfigEnum::CommonSystemFlowUI, HelpRecord());
}

void MiniGameBingoUI::OnClickClose() {
    if (GetCurrentButtonLockState()) {
        return;
    }
    Play(SoundConfigEnum::au_common_click);
    CloseView();
}

void MiniGameBingoUI::OnClickFaq() {
    if (GetCurrentButtonLockState()) {
        return;
    }
    Play(SoundConfigEnum::au_common_click);
    ShowHelp();
}

void MiniGameBingoUI::OnClickDraw() {
    if (GetCurrentButtonLockState() || drawing || !bingo) {
        return;
    }
    // Decided anew on each tap, so the help page follows only the draw that completed the guide
    // step.
    inGuide = false;
    GuideCtrl& guide = GuideCtrl::Instance();
    // The tap itself is what the guide step waits for, so the step is finished here before the
    // ball is drawn.
    if (guide.CurrentEventType() == GuideEventType::MiniGameBingoNewBall) {
        GameViewController::Instance().CloseGuide(guide.FinishGuideStep());
        inGuide = true;
    }
    // With no balls held the button starts a level instead, and this window closes first.
    if (bingo->GetRecord().bingoBallCount <= 0) {
        Play(SoundConfigEnum::au_common_click);
        CloseView();
        GameViewController::Instance().StartMainGame(GameStartType::MiniGameBingo, false);
        return;
    }
    const std::optional<NewBingoBallData> result = bingo->NextBall();
    // What the ball paid is written at once, before its animation.
    SaveLoadMgr::Instance().HighPrioritySave();
    // The count drops as soon as the button is tapped, not when the animation ends, and it is
    // refreshed even if no ball came back.
    RefreshDrawButton();
    // Without a result nothing is locked or animated, and the window stays ready for another tap.
    if (result) {
        StartRoutine(NextBallAnim(*result));
    }
}

// Takes the result by value on purpose: the coroutine goes on after OnClickDraw has returned and
// its local is gone. Drawing and the button lock are set at the start and released at the end, so
// an early exit added in between would have to release them too.
Routine MiniGameBingoUI::NextBallAnim(NewBingoBallData result) {
    drawing = true;
    LockAllButton();
    // The row steps left by one ball, the new ball comes in at the front, and the row rolls back into place.
    if (ballRoot) {
        // The resting position is read again on each draw, so the row must end exactly where it
        // began or it would creep along from draw to draw.
        const Vec2 home = ballRoot->AnchoredPosition();
        // Refreshing first puts the new ball in slot 0 and pushes the older ones one slot on; the
        // shift applied in the same step hides that jump.
        RefreshBalls();
        for (int step = 0; step <= 6; ++step) {
            const float t = step / 6.f;
            // Eases out from one ball width to zero. Step 0 gives -84, step 3 has t = 0.5 and
            // gives -84 * (1 - 0.75) = -21, and step 6 gives 0.
            ballRoot->SetAnchoredPosition(home + Vec2(-BallWidth * (1 - t * (2 - t)), 0));
            co_await Seconds(0.2f / 6);
        }
        ballRoot->SetAnchoredPosition(home);
    }
    SetDrawAnimator(false);
    co_await Seconds(0.1f);
    const int cell = result.ballIndex;
    // ballIndex counts cells from 1. A value outside the card, such as 0, marks nothing and skips
    // the wait as well.
    if (cell > 0 && cell <= MapSize * MapSize) {
        if (MiniGameBingoItem* item = grid[cell - 1]) {
            item->PlayTurnRed();
            const Vec2 at = item->GetNode().WorldPosition();
            // One flight and one sound for each hit: if both amounts were set, the coin would win.
            if (result.coin > 0) {
                FlyItemMgr::Instance()->FlyAddItem(at, CommonRewardItemData(ItemHelper::Coin, result.coin), nullptr, 0,
                                                   1);
                Play(SoundConfigEnum::au_bingo_coin_hit);
            } else if (result.diamond > 0) {
                FlyItemMgr::Instance()->FlyAddItem(at, CommonRewardItemData(ItemConst::Diamond, result.diamond),
                                                   nullptr, 0, 1);
                Play(SoundConfigEnum::au_bingo_shell_hit);
            } else {
                Play(SoundConfigEnum::au_bingo_hit);
            }
        }
        co_await Seconds(0.3f);
    }
    if (cell > 0 && result.nextMap) {
        // Runs before StartNextBingoMap because it reads the finished card's marks from the
        // record.
        co_await ShowBingoComplete();
        // The number of the card just finished, counted from 1 and read before the controller
        // moves on. Map index 0 gives c = 1 and opens boxes[0]; index 3 gives c = 4, which has no
        // box, so the range test below skips it.
        const int c = bingo->GetCurMapIndex() + 1;
        if (progress) {
            const float from = bingo->GetProgress();
            for (int step = 1; step <= 6; ++step) {
                // One card is a quarter of the bar. Starting from 0.25, step 3 shows 0.375 and
                // step 6 shows 0.5; RefreshRewards then sets the controller's own value.
                progress->SetValue(from + 0.25f * step / 6.f);
                co_await Seconds(0.15f / 6);
            }
        }
        const std::array<Handle<Animator>, 3> boxes{boxAnimator1, boxAnimator2, boxAnimator3};
        if (c - 1 < static_cast<int>(boxes.size()) && boxes[c - 1]) {
            boxes[c - 1]->Play("Opening");
            co_await Seconds(0.5f);
        }
        // The cells may point into the old map after this call. There is no co_await before
        // RefreshGrid binds them again, so no other routine of this window can run in between.
        bingo->StartNextBingoMap();
        RefreshBalls();
        RefreshGrid();
        RefreshRewards();
        MiniGameBingoRewardUI::Show(result);
        Play(SoundConfigEnum::au_bingo_reward);
    }
    SetDrawAnimator(true);
    drawing = false;
    UnLockAllButton();
    // Must follow UnLockAllButton, as in AfterOpen.
    RefreshRewardButtons();
    if (inGuide) {
        ShowHelp();
    }
}

// Returns grid positions counted from 0, or an empty list when no line is full. If MapSize were 5
// and both row 1 and column 0 were full, the row would give 5 to 9, and column 0, which is tested
// regardless, would replace it with 0, 5, 10, 15, 20.
std::vector<int> MiniGameBingoUI::ChooseLine(const std::vector<std::vector<MiniGameBingoItemData>>& map) {
    // A cell outside the map counts as unmarked, so an empty or short map yields no line instead
    // of reading past its end.
    const auto marked = [&map](int row, int column) {
        return row < static_cast<int>(map.size()) && column < static_cast<int>(map[row].size()) &&
               map[row][column].selected;
    };
    std::vector<int> line;
    const auto take = [&line](auto cellOf) {
        // Clearing first is what makes a later find replace the earlier one instead of adding to
        // it.
        line.clear();
        for (int i = 0; i < MapSize; ++i) {
            line.push_back(cellOf(i));
        }
    };
    for (int row = 0; row < MapSize && line.empty(); ++row) {
        bool full = true;
        for (int column = 0; column < MapSize; ++column) {
            full = full && marked(row, column);
        }
        if (full) {
            take([row](int i) { return row * MapSize + i; });
        }
    }
    for (int column = 0; column < MapSize; ++column) {
        // Column 0 is exempt, so it is tested even after a full row; the later columns are tried
        // only while no line has been found.
        if (column > 0 && !line.empty()) {
            break;
        }
        bool full = true;
        for (int row = 0; row < MapSize; ++row) {
            full = full && marked(row, column);
        }
        if (full) {
            take([column](int i) { return i * MapSize + column; });
        }
    }
    // Both diagonals are tested whatever was found before. With a MapSize of 5 they are 0, 6, 12,
    // 18, 24 and 4, 8, 12, 16, 20; when both are full, the second is the one shown.
    bool diagonal = true, anti = true;
    for (int i = 0; i < MapSize; ++i) {
        diagonal = diagonal && marked(i, i);
        anti = anti && marked(i, MapSize - 1 - i);
    }
    if (diagonal) {
        take([](int i) { return i * MapSize + i; });
    }
    if (anti) {
        take([](int i) { return i * MapSize + MapSize - 1 - i; });
    }
    return line;
}

Routine MiniGameBingoUI::ShowBingoComplete() {
    // The positions stay below MapSize * MapSize, so indexing grid needs only the null test. With
    // no line found, the sound and the wait still happen.
    for (const int k : ChooseLine(bingo->GetRecord().bingoMap)) {
        if (grid[k]) {
            grid[k]->PlayWin();
        }
    }
    Play(SoundConfigEnum::au_bingo_complete);
    co_await Seconds(0.8333333f);
}

void MiniGameBingoUI::LockAllButton() {
    UIWindowBase::LockAllButton();
    // The same seven buttons as in UnLockAllButton; one listed here alone would stay disabled
    // after the first draw.
    for (const Handle<Button>& button :
         {closeButton, faqButton, drawButton, rewardButton1, rewardButton2, rewardButton3, rewardButton4}) {
        Interactable(button, false);
    }
}

void MiniGameBingoUI::UnLockAllButton() {
    UIWindowBase::UnLockAllButton();
    for (const Handle<Button>& button :
         {closeButton, faqButton, drawButton, rewardButton1, rewardButton2, rewardButton3, rewardButton4}) {
        Interactable(button, true);
    }
}

// ---- The card's reward ----

void MiniGameBingoRewardUI::Show(const NewBingoBallData& data) {
    TvUIMgr::Instance()->ShowView(GameViewConfigEnum::MiniGameBingo_RewardUI, data);
}

void MiniGameBingoRewardUI::InitExternalData(const std::any& data) {
    UIWindowBase::InitExternalData(data);
    // The pointer form of any_cast returns null for a payload of another type, which then gives a
    // default record instead of an exception.
    const auto* given = std::any_cast<NewBingoBallData>(&data);
    record = given ? *given : NewBingoBallData{};
    claimed = false;
    // Hidden first, because the branches below only switch panels on and a panel from an earlier
    // reward would stay visible.
    for (const Handle<Node>& panel : {onePanel, twoPanel, fishPanel}) {
        if (panel) {
            panel->SetActive(false);
        }
    }
    // Above 40000 the reward is handled as a fish, and the record's coins and diamonds are not
    // shown. OnClickClaim repeats this test, so the two must change together.
    if (record.fishId > 40000) {
        if (fishPanel) {
            fishPanel->SetActive(true);
        }
        if (fishImage) {
            UIUtil::SetSpriteByKey(fishImage.Get(), FishIcon(record.fishId));
        }
        GameCtrl* game = GameCtrl::Instance();
        const FishConfig* fish = game && game->Aquarium() ? game->Aquarium()->GetFishConfig(record.fishId) : nullptr;
        if (fishName) {
            // Without an aquarium or a config for this fish, the name is left blank and the
            // picture is still set.
            fishName->SetText(fish ? TextConfigManager::Instance().GetText(fish->NameKey) : std::string());
        }
    } else if (record.finalCoin > 0 && record.finalDiamond > 0) {
        if (twoPanel) {
            twoPanel->SetActive(true);
        }
        if (twoCoinNum) {
            twoCoinNum->SetText(std::to_string(record.finalCoin));
        }
        if (twoDiamondNum) {
            twoDiamondNum->SetText(std::to_string(record.finalDiamond));
        }
    } else {
        if (onePanel) {
            onePanel->SetActive(true);
        }
        // Diamonds are the fallback: if both amounts are 0, the diamond icon shows with a 0.
        const bool coins = record.finalCoin > 0;
        if (oneCoin) {
            oneCoin->SetActive(coins);
        }
        if (oneDiamond) {
            oneDiamond->SetActive(!coins);
        }
        if (oneCoinNum) {
            oneCoinNum->SetText(std::to_string(record.finalCoin));
        }
        if (oneDiamondNum) {
            oneDiamondNum->SetText(std::to_string(record.finalDiamond));
        }
    }
}

void MiniGameBingoRewardUI::AfterOpen() {
    UIWindowBase::AfterOpen();
    UnLockAllButton();
    if (animator) {
        animator->Play("Loop");
    }
}

void MiniGameBingoRewardUI::OnClickClaim() {
    // claimed stays set until the window is given new data, so unlocking the buttons again does
    // not allow a second claim.
    if (GetCurrentButtonLockState() || claimed) {
        return;
    }
    claimed = true;
    LockAllButton();
    GameViewController& view = GameViewController::Instance();
    if (record.fishId > 40000) {
        Play(SoundConfigEnum::au_dailybonus_got_fish);
        BallRewardDialogUIData fish;
        fish.fishId = record.fishId;
        fish.fromDailyBonus = true;
        const int fishId = record.fishId;
        const bool toAquarium = record.toAqurium;
        // Captures plain values and not this, since the reward window is closed below, before the
        // player dismisses the fish dialog. The broadcast comes before the bingo window closes.
        fish.onCloseCallback = [fishId, toAquarium] {
            if (toAquarium) {
                UIUtil::Broadcast("fish_buy_new", fishId);
            }
            TvUIMgr::Instance()->Close(GameViewConfigEnum::MiniGameBingoUI);
        };
        view.ShowBallRewardDialog(fish);
    } else {
        if (record.finalCoin > 0) {
            // The flights start from the claim button's node, so they are launched before
            // CloseView.
            view.FlyCoins(&claimButton->GetNode(), record.finalCoin, nullptr);
        }
        if (record.finalDiamond > 0) {
            view.FlyDiamond(&claimButton->GetNode(), nullptr, record.finalDiamond, nullptr, 0);
        }
    }
    CloseView();
}

void MiniGameBingoRewardUI::DoAndroidBack() {
    // The card is paid: the back key claims it as the button does, so its coins fly and its fish shows.
    if (TvUiMgrData() && TvUiMgrData()->canResponseToAndroidBack) {
        OnClickClaim();
    }
}

void MiniGameBingoRewardUI::LockAllButton() {
    UIWindowBase::LockAllButton();
    Interactable(claimButton, false);
}

void MiniGameBingoRewardUI::UnLockAllButton() {
    UIWindowBase::UnLockAllButton();
    Interactable(claimButton, true);
}

// ---- The round's end ----

void MiniGameBingoEndUI::Show() {
    TvUIMgr::Instance()->ShowView(GameViewConfigEnum::MiniGameBingoEndUI);
}

void MiniGameBingoEndUI::OnClickClose() {
    if (GetCurrentButtonLockState()) {
        return;
    }
    Play(SoundConfigEnum::au_common_click);
    CloseView();
}

void MiniGameBingoEndUI::LockAllButton() {
    UIWindowBase::LockAllButton();
    Interactable(closeButton, false);
    Interactable(continueButton, false);
}

void MiniGameBingoEndUI::UnLockAllButton() {
    UIWindowBase::UnLockAllButton();
    Interactable(closeButton, true);
    Interactable(continueButton, true);
}

// ---- The home entrance ----

void MiniGameBingoEntranceUI::Init(MiniGameBingoCtrl* bingoCtrl, Action<> callBack) {
    bingo = bingoCtrl;
    // Without a callback the button keeps the listeners it has. With one, the old listeners and
    // actions go first, so a tap runs just callBack and a second Init does not make it run twice.
    if (callBack && iconButton) {
        iconButton->RemoveAllListeners();
        iconButton->action.clear();
        iconButton->AddListener(std::move(callBack));
    }
    RefreshData();
}

void MiniGameBingoEntranceUI::RefreshData() {
    // Read at the time of the call; nothing here watches the count, so the owner has to call again
    // after it changes.
    const int balls = bingo ? bingo->GetRecord().bingoBallCount : 0;
    ShowRedPoint(balls > 0, bingo ? bingo->GetRedPointNum() : std::string());
}

void MiniGameBingoEntranceUI::HideBubble() {
    if (bubble) {
        bubble->SetActive(false);
    }
}

void MiniGameBingoEntranceUI::SetButtonState(bool enabled) {
    Interactable(iconButton, enabled);
}

void MiniGameBingoEntranceUI::ShowRedPoint(bool show, const std::string& num) {
    if (redPoint) {
        redPoint->SetActive(show);
    }
    // When hiding, the old text stays on the label. Showing without a num blanks it, because num
    // defaults to an empty string.
    if (show && redPointText) {
        redPointText->SetText(num);
    }
}

void MiniGameBingoEntranceUI::StartCountDown(DateTime endTime, Action<> onCountDownFinish) {
    // Without a countdown widget the finish callback is dropped and will not run.
    if (countDown) {
        countDown->Init(endTime, std::move(onCountDownFinish), 1, {},
                        TextConfigManager::Instance().GetText("countdown_finished"));
    }
}

VELMORA_COMPONENT(MiniGameBingoItem);
VELMORA_COMPONENT(MiniGameBingoBall);
VELMORA_COMPONENT(MiniGameBingoUI);
VELMORA_COMPONENT(MiniGameBingoRewardUI);
VELMORA_COMPONENT(MiniGameBingoEndUI);
VELMORA_COMPONENT(MiniGameBingoEntranceUI);

} // namespace Velmora
