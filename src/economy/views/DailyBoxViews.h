#pragma once

#include <vector>

#include "economy/logic/ItemHelper.h"
#include "engine/scene/Component.h"
#include "engine/text/Label.h"
#include "framework/EventManager.h"
#include "ui/data/DailyUIData.h"

namespace Velmora {

class Animator;
class CanvasGroup;
class CommonrewardItemUI;
class FishBehaviour;
class SpriteImage;

/// The daily reward's chest: waiting ("fx_box_001_wait") and opening ("fx_box_001_open").
class CommonBoxItemInDailyReward : public Component {
public:
    static constexpr float DurationForOpen = 7.0f / 6.0f;
    static constexpr float DurationForIdle = 2.0f;

    Handle<Animator> animator;
    Handle<SpriteImage> boxCover;
    Handle<SpriteImage> boxBody;
    Handle<SpriteImage> boxShadow;
    VELMORA_FIELDS(animator, boxCover, boxBody, boxShadow)

    void PlayAnimationIdle();
    void PlayAnimationOpen();
    static float GetIdleDuration() { return DurationForIdle; }
};

/// One reward of a day: a chest that opens on the day it can be claimed to show the reward, the reward alone once it
/// is claimed, or a fish swimming in place in the chest's stead. It dims its fish when the reward window is about
/// to close ("daily_reward_before_close", whose body is the seconds the dimming takes).
class OneThingReward : public Component, public IEventObserver {
public:
    /// After the chest starts opening, the reward shows and fades in.
    static constexpr float kRewardDelay = 0.4f;
    static constexpr float kRewardFade = 0.2f;
    static constexpr float kFishScale = 0.4f;

    Handle<Animator> boxOpenAnim;
    Handle<CommonrewardItemUI> item;
    Handle<Node> boxGO;
    Handle<CanvasGroup> reward;
    Handle<Node> fishParent;
    /// The amount the shut shell holds, shown with the shell.
    Handle<Label> boxCount;
    VELMORA_FIELDS(boxOpenAnim, item, boxGO, reward, fishParent, boxCount)

    /// Shows the first reward, with a plus before its count, in the state's look.
    void SetData(const std::vector<CommonRewardItemData>& rewards, DailyRewardDayState dayState);
    /// Opens the chest of a day that can be claimed.
    void CheckAutoOpen();
    void SetFish(int fishId);
    void SetBoxAniVisible(bool visible);
    void SetRewardVisible(bool visible);
    DailyRewardDayState State() const { return state; }
    FishBehaviour* Fish() const;

    std::vector<std::string> ListEventInterests() override { return {"daily_reward_before_close"}; }
    void HandleEvent(EventData& e) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ApplyState();
    void ReleaseFish();

    DailyRewardDayState state = DailyRewardDayState::eFuture;
    Handle<FishBehaviour> fishObj;
    int fishID = 0;
    /// Counts fish requests, so that only the latest one's arrival is kept.
    int loading = 0;
    bool subscribed = false;
};

/// Two rewards of a day side by side: coins in one, a card back in the other.
class TwoThingReward : public Component {
public:
    Handle<OneThingReward> goldReward;
    Handle<OneThingReward> cardBackReward;
    VELMORA_FIELDS(goldReward, cardBackReward)

    /// Coins go to the gold view and a card back to the other; any other item is logged and left out.
    void SetData(const std::vector<CommonRewardItemData>& rewards, DailyRewardDayState dayState);
    void CheckAutoOpen();
};

} // namespace Velmora
