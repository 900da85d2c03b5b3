#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace Velmora {

class BaseGameUI;
class BasePlayCtrl;
class Button;
class Label;

/// The submarine's tuning, read from the feature keys. Values from the remote file can be anything: a malformed
/// appear time or a crossing of no length is logged and leaves the submarine out of the deal.
struct SubmarineSettings {
    int enableLevel = 0;
    int rewardGold = 0;
    int appearTimeMin = 0;
    int appearTimeMax = 0;
    float duration = 0;

    /// None, logged, when the submarine cannot cross.
    static std::optional<SubmarineSettings> Read(std::string_view appearTime, float duration, int enableLevel,
                                                 int rewardGold);
    static std::optional<SubmarineSettings> FromFeatureConfig();
};

/// A submarine that crosses the table at most once a deal, after some seconds of play, and pays coins for a
/// rewarded video. It sets off only when a video can be shown, so without one it never appears.
class SubmarineLayer : public Component {
public:
    enum class State { Waiting = 0, Moving = 1, VideoRunning = 2, Paid = 3, Gone = 10 };

    void Init(BaseGameUI* gameUI, BasePlayCtrl* playCtrl);
    /// The level screen's once-a-second check.
    void UpdateSubmarine();
    void StartMove();
    State GetState() const { return state; }

    Handle<Node> submarineRoot;
    Handle<Node> submarineRootL;
    Handle<Node> submarineRootR;
    Handle<Label> rewardTxtL;
    Handle<Label> rewardTxtR;
    Handle<Button> rvBtn;
    VELMORA_FIELDS(submarineRoot, submarineRootL, submarineRootR, rewardTxtL, rewardTxtR, rvBtn)

protected:
    void OnUpdate() override;

private:
    void ShowRv();
    void Pay();
    Routine GoOn();
    void Hide();

    Handle<BaseGameUI> gameUI;
    BasePlayCtrl* playCtrl = nullptr;
    std::optional<SubmarineSettings> settings;
    int appearTime = 0;
    bool hasAppeared = false;
    float speed = 0;
    float endPositionX = 0;
    State state = State::Waiting;
    VELMORA_ACTIONS(ShowRv)
};

} // namespace Velmora
