#pragma once

#include <vector>

#include <map>

#include "effects/SkeletonAnimController.h"
#include "engine/core/Callback.h"
#include "engine/core/DateTime.h"
#include "engine/scene/Component.h"
#include "ui/data/MiniGameRaceUIData.h"
#include "ui/window/UIWindowBase.h"

namespace Velmora {

class Button;
class Label;
class MiniGameRaceCtrl;
class Node;
class SimpleCountDown;
class SpriteImage;

/// One racer on the track: its rigged fish, which fans in place ("Fish_Chou_Idle") or races ("Fish_Chou_Win"),
/// blending from one to the other, and the score it carries.
class RaceFishItem : public Component {
public:
    void Idle();
    void Swim();
    void SetScore(int score);

    Handle<Effect::SkeletonAnimController> skeleton;
    Handle<Label> scoreText;
    VELMORA_FIELDS(skeleton, scoreText)
};

/// The window that announces a new race: what it is, the time it runs, play (the race window) and close.
class MiniGameRaceEnableUI : public UIWindowBase {
public:
    void InitExternalData(const std::any& data) override;
    void BeforeOpen() override { LockAllButton(); }
    void AfterOpen() override { UnLockAllButton(); }
    void LockAllButton() override;
    void UnLockAllButton() override;

    Handle<Button> closeButton;
    Handle<Button> playButton;
    Handle<SimpleCountDown> countDown;
    VELMORA_FIELDS(closeButton, playButton, countDown)

private:
    void OnClickClose();
    void OnClickPlay();

    MiniGameRaceEnableUIData record;
    VELMORA_ACTIONS(OnClickClose, OnClickPlay)
};

/// The race window: five lanes, the player's at the top, each fish standing where the player last saw it and then
/// racing to its new score, its rank badge and name beside it, and the three prize boxes at the finish. Closing it
/// after the race ended opens the prize or the consolation window.
class MiniGameRaceMainUI : public UIWindowBase {
public:
    static constexpr int kLanes = 5;

    void InitExternalData(const std::any& data) override;
    void BeforeOpen() override;
    void AfterOpen() override;
    void LockAllButton() override;
    void UnLockAllButton() override;
    void DoAndroidBack() override;

    /// The x of a score on the track, from the start at 0 to the finish at the target.
    float TrackX(int score) const;

    Handle<Button> closeButton;
    Handle<SimpleCountDown> countDown;
    /// By lane, the player's first: the rank badges, the names and the fish.
    std::vector<Handle<SpriteImage>> rankList;
    std::vector<Handle<Label>> nameList;
    std::vector<Handle<RaceFishItem>> fishList;
    /// The prizes by rank.
    std::vector<Handle<Node>> boxList;
    Handle<Node> beginPoint;
    Handle<Node> endPoint;
    /// Seconds to swim the whole track.
    float time = 5;
    VELMORA_FIELDS(closeButton, countDown, rankList, nameList, fishList, boxList, beginPoint, endPoint, time)

private:
    RaceFishItem* Fish(int slot) const;
    void PlaceAtLastScores();
    Routine Move();
    void OnClickClose();
    void ClickBox(int rank);
    void ClickBox1() { ClickBox(1); }
    void ClickBox2() { ClickBox(2); }
    void ClickBox3() { ClickBox(3); }

    MiniGameRaceCtrl* race = nullptr;
    float distance = 0;
    VELMORA_ACTIONS(OnClickClose, ClickBox1, ClickBox2, ClickBox3)
};

/// The prize of ranks 1 to 3: the place, the coins and shells it pays, granted as the window opens (which also closes
/// the race) and flown home by continue.
class MiniGameRaceRewardUI : public UIWindowBase {
public:
    void InitExternalData(const std::any& data) override;
    void BeforeOpen() override { LockAllButton(); }
    void AfterOpen() override;
    void LockAllButton() override;
    void UnLockAllButton() override;
    void DoAndroidBack() override;

    Handle<Button> continueBtn;
    Handle<Node> coinNode;
    Handle<Label> coinNumText;
    Handle<Node> shellNode;
    Handle<Label> shellNumText;
    Handle<Label> rankText1;
    Handle<Label> rankText2;
    Handle<SpriteImage> medal;
    Handle<Node> titleParticle;
    VELMORA_FIELDS(continueBtn, coinNode, coinNumText, shellNode, shellNumText, rankText1, rankText2, medal,
                   titleParticle)

private:
    void OnClickContinue();

    int rank = 1;
    std::map<int, int> rewards;
    bool flown = false;
    bool paid = false;
    VELMORA_ACTIONS(OnClickContinue)
};

/// The word of comfort for ranks 4 and 5; opening it closes the race.
class MiniGameRacePityUI : public UIWindowBase {
public:
    void InitExternalData(const std::any& data) override;
    void BeforeOpen() override { LockAllButton(); }
    void AfterOpen() override { UnLockAllButton(); }
    void LockAllButton() override;
    void UnLockAllButton() override;

    Handle<Button> continueBtn;
    VELMORA_FIELDS(continueBtn)

private:
    void OnClickContinue();
    VELMORA_ACTIONS(OnClickContinue)
};

/// The race's button on the home screen: the racing fish, the time left and the player's medal while in the top three.
class MiniGameRaceEntranceUI : public Component {
public:
    void Init(MiniGameRaceCtrl* raceCtrl, Action<> callBack = nullptr);
    void UpdateRank();
    void SetButtonState(bool enabled);
    void StartCountDown(DateTime endTime, Action<> onCountDownFinish = nullptr);

    Handle<Button> iconButton;
    Handle<SpriteImage> rankImage;
    Handle<SimpleCountDown> countDown;
    VELMORA_FIELDS(iconButton, rankImage, countDown)

private:
    MiniGameRaceCtrl* race = nullptr;
};

} // namespace Velmora
