#pragma once

#include <any>
#include <string>
#include <vector>

#include "ui/data/BaseGameUIData.h"
#include "ui/window/UIWindowBase.h"

namespace Velmora {

class Animator;
class Button;
class Label;
class SpriteImage;

/// The swing of the roulette's arrow between `miniAngle` and 180 - `miniAngle`: full speed through the middle,
/// braking into each end over `beginSlowAngle` and coming back. Angles are degrees anticlockwise from the right.
struct RouletteSwing {
    float fullSpeed = 0;
    float miniAngle = 0;
    float beginSlowAngle = 0;
    /// Brakes from full speed to rest over the slow zone.
    float acceleration = 0;
    float speed = 0;

    void Reset(float newFullSpeed, float newMiniAngle, float newBeginSlowAngle);
    /// The arrow's next angle (0 to 360) from `angle` after `dt` seconds; changes `speed`.
    float Step(float angle, float dt);
    /// The sector (0 at the left to 4 at the right) under an arrow at `angle`.
    static int SectorOf(float angle);
};

VELMORA_ENUM(RollState, start = 0, stopped = 1, inRV = 2);

/// The in-level offer's roulette: an arrow swings over five sectors, each a multiplier of the deal's reward. The
/// start button stops it and asks for a video; a finished video pays the sector's multiplier through the record and
/// leaves the claim button, any other answer closes the window or leaves it stopped. It closes by itself when the
/// deal goes into auto-complete.
class MultiTimesRewardRvInLevelUI : public UIWindowBase {
public:
    static constexpr int kSectorCount = 5;
    static constexpr float kVideoDelay = 0.3f;

    Handle<Node> arrow;
    std::vector<Handle<Label>> rewardTexts;
    std::vector<Handle<SpriteImage>> rewardIcons;
    Handle<Label> startTimesText;
    Handle<Label> resultText;
    /// The result's line, shown once the arrow has stopped.
    Handle<Node> resultRoot;
    Handle<Button> startBtn;
    Handle<Button> claimBtn;
    Handle<Button> closeBtn;
    Handle<Button> fullScreenCloseBtn;
    Handle<Node> tapToContinue;
    Handle<Node> description;
    Handle<Animator> animator;
    float miniAngle = 10;
    float beginSlowAngle = 40;
    VELMORA_FIELDS(arrow, rewardTexts, rewardIcons, startTimesText, resultText, resultRoot, startBtn, claimBtn,
                   closeBtn, fullScreenCloseBtn, tapToContinue, description, animator, miniAngle, beginSlowAngle)

    std::vector<std::string> ListEventInterests() override;
    void HandleEvent(EventData& event) override;
    void InitExternalData(const std::any& data) override;
    void AfterOpen() override;
    void BeforeClose() override;
    void LockAllButton() override;
    void UnLockAllButton() override;
    void OnUpdate() override;

    /// The start button: stops the arrow and, a moment later, asks for the video.
    void ClickStart();
    /// The video's answer, as the ad service gives it.
    void OnRvStatus(RewardVideoStatus status);
    RollState State() const { return state; }
    int ChosenSector() const { return chosenSector; }
    const RouletteSwing& Swing() const { return swing; }

private:
    void Restart();
    void CloseWindow();
    void ReleaseNumberEffect();
    int RewardOf(int sector) const;

    MultiTimesRewardRvInLevelUIData uiData;
    RouletteSwing swing;
    RollState state = RollState::start;
    int chosenSector = 0;
    bool clicked = false;
    bool paid = false;
    Handle<Node> numberEffect;
    RoutineHandle videoCall;
};

} // namespace Velmora
