#pragma once

#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/DateTime.h"
#include "engine/scene/Component.h"
#include "events/logic/MiniGameBingoCtrl.h"
#include "ui/window/UIWindowBase.h"

namespace Velmora {

class Animator;
class Button;
class Label;
class Node;
class SimpleCountDown;
class Slider;
class SpriteImage;
struct CommonSystemFlowUIData;

/// One number of the bingo card: its number, a coin or shell while it still pays one, and the red daub once hit.
/// "Idle", "RedIdle", "Red" and "Win" are its animator's looks.
class MiniGameBingoItem : public Component {
public:
    void Bind(MiniGameBingoItemData* data) { cell = data; }
    void Refresh();
    void PlayTurnRed();
    void PlayWin();

    Handle<Animator> animator;
    Handle<Label> numText;
    Handle<Label> numTextMarked;
    Handle<Node> coinIcon;
    Handle<Node> diamondIcon;
    VELMORA_FIELDS(animator, numText, numTextMarked, coinIcon, diamondIcon)

private:
    MiniGameBingoItemData* cell = nullptr;
};

/// A drawn ball in the row over the card, coloured by its column: red 1-15, blue, green, purple, yellow 61 and up.
class MiniGameBingoBall : public Component {
public:
    void SetVisible(bool visible);
    void SetNum(int num);

    Handle<Node> red;
    Handle<Node> blue;
    Handle<Node> green;
    Handle<Node> purple;
    Handle<Node> yellow;
    VELMORA_FIELDS(red, blue, green, purple, yellow)
};

/// The bingo window: the card, the row of drawn balls, the draw button with the balls held, the round's progress
/// with its three clam boxes and the fish at its end. Each draw marks one number; a line pays the card, opens the
/// card's reward window and brings the next card. Without balls the button starts a level instead.
class MiniGameBingoUI : public UIWindowBase {
public:
    /// The help window's three pages: a won deal, the balls and the card's line.
    static CommonSystemFlowUIData HelpRecord();
    static constexpr int MapSize = MiniGameBingoCtrl::MapSize;
    static constexpr float BallWidth = 84;

    static void Show();

    void InitExternalData(const std::any& data) override;
    void BeforeOpen() override { LockAllButton(); }
    void AfterOpen() override;
    void OnReveal() override;
    void LockAllButton() override;
    void UnLockAllButton() override;

    /// The line the card shows as won: the first full row from the top, then the columns from the left (the first
    /// always, the rest while none was found), then the two diagonals; a later find replaces an earlier one.
    static std::vector<int> ChooseLine(const std::vector<std::vector<MiniGameBingoItemData>>& map);

    Handle<Button> closeButton;
    Handle<Button> faqButton;
    Handle<Button> drawButton;
    Handle<Label> drawLabel;
    Handle<Node> cardRoot;
    Handle<Node> ballRoot;
    Handle<Label> ballCountText;
    Handle<Slider> progress;
    Handle<SpriteImage> fishIcon;
    Handle<Button> rewardButton1;
    Handle<Button> rewardButton2;
    Handle<Button> rewardButton3;
    Handle<Button> rewardButton4;
    Handle<Animator> boxAnimator1;
    Handle<Animator> boxAnimator2;
    Handle<Animator> boxAnimator3;
    Handle<Animator> drawAnimator;
    Handle<SimpleCountDown> countDown;
    VELMORA_FIELDS(closeButton, faqButton, drawButton, drawLabel, cardRoot, ballRoot, ballCountText, progress, fishIcon,
                   rewardButton1, rewardButton2, rewardButton3, rewardButton4, boxAnimator1, boxAnimator2, boxAnimator3,
                   drawAnimator, countDown)

private:
    void BuildGrid();
    void RefreshGrid();
    void RefreshBalls();
    void RefreshDrawButton();
    void RefreshRewards();
    void RefreshRewardButtons();
    Routine NextBallAnim(NewBingoBallData result);
    Routine ShowBingoComplete();
    void SetDrawAnimator(bool on);
    void ShowBoxTip(int index);
    static void ShowHelp();
    void OnClickClose();
    void OnClickFaq();
    void OnClickDraw();
    void OnClickBox1() { ShowBoxTip(1); }
    void OnClickBox2() { ShowBoxTip(2); }
    void OnClickBox3() { ShowBoxTip(3); }
    void OnClickBox4() { ShowBoxTip(4); }

    MiniGameBingoCtrl* bingo = nullptr;
    std::vector<MiniGameBingoItem*> grid;
    bool inGuide = false;
    bool drawing = false;
    VELMORA_ACTIONS(OnClickClose, OnClickFaq, OnClickDraw, OnClickBox1, OnClickBox2, OnClickBox3, OnClickBox4)
};

/// What a finished card paid: coins, shells or both, or the round's fish. Claim flies the coins and shells home, or
/// shows the fish and closes the bingo window with it.
class MiniGameBingoRewardUI : public UIWindowBase {
public:
    static void Show(const NewBingoBallData& data);

    void InitExternalData(const std::any& data) override;
    void BeforeOpen() override { LockAllButton(); }
    void AfterOpen() override;
    void LockAllButton() override;
    void UnLockAllButton() override;
    void DoAndroidBack() override;

    Handle<Node> onePanel;
    Handle<Node> oneCoin;
    Handle<Label> oneCoinNum;
    Handle<Node> oneDiamond;
    Handle<Label> oneDiamondNum;
    Handle<Node> twoPanel;
    Handle<Label> twoCoinNum;
    Handle<Label> twoDiamondNum;
    Handle<Node> fishPanel;
    Handle<SpriteImage> fishImage;
    Handle<Label> fishName;
    Handle<Button> claimButton;
    Handle<Animator> animator;
    VELMORA_FIELDS(onePanel, oneCoin, oneCoinNum, oneDiamond, oneDiamondNum, twoPanel, twoCoinNum, twoDiamondNum,
                   fishPanel, fishImage, fishName, claimButton, animator)

private:
    void OnClickClaim();

    NewBingoBallData record;
    bool claimed = false;
    VELMORA_ACTIONS(OnClickClaim)
};

/// The notice that the bingo round is over, with a continue and a close button.
class MiniGameBingoEndUI : public UIWindowBase {
public:
    static void Show();

    void BeforeOpen() override { LockAllButton(); }
    void AfterOpen() override { UnLockAllButton(); }
    void LockAllButton() override;
    void UnLockAllButton() override;

    Handle<Button> closeButton;
    Handle<Button> continueButton;
    VELMORA_FIELDS(closeButton, continueButton)

private:
    void OnClickClose();
    VELMORA_ACTIONS(OnClickClose)
};

/// The bingo's button on the home screen: the card icon, the time left and a red point with the balls held. The home
/// screen places the template `events/MiniGameBingoEntrance`, binds its tap and locks it with its other buttons.
class MiniGameBingoEntranceUI : public Component {
public:
    void Init(MiniGameBingoCtrl* bingoCtrl, Action<> callBack = nullptr);
    /// The red point shows while balls are held.
    void RefreshData();
    void HideBubble();
    void SetButtonState(bool enabled);
    void ShowRedPoint(bool show, const std::string& num = {});
    void StartCountDown(DateTime endTime, Action<> onCountDownFinish = nullptr);

    Handle<Button> iconButton;
    Handle<Node> redPoint;
    Handle<Label> redPointText;
    Handle<Node> bubble;
    Handle<SimpleCountDown> countDown;
    VELMORA_FIELDS(iconButton, redPoint, redPointText, bubble, countDown)

private:
    MiniGameBingoCtrl* bingo = nullptr;
};

} // namespace Velmora
