#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"

namespace Velmora {

class Label;
class SpriteImage;

/// The loading bar of the launch screen. Reports set a target, and the shown fill follows it at 0.4 a second of
/// scaled time, a long frame counted in full as the wall clock counts it (so a full bar takes 2.5 s however fast the
/// loading is and however long its frames), dropping back at once to a lower target. A marker may ride on the fill's
/// end. The finish callback runs once, in the frame the fill reaches 1.
class LoadingProcessItem : public Component {
public:
    static constexpr float PROCESS_MIN_SIZE = 5.0f;
    static constexpr float MIN_SIZE = 5.0f;
    static constexpr float SPEED = 0.4f;
    static constexpr float PROCESS_MAX_SIZE = 626.0f;
    static constexpr float MIN_VALUE = 0.07f;

    Handle<Node> processImgRectTransform;
    Handle<SpriteImage> progressBar;
    Handle<Node> barHeadPoint;
    Handle<Node> bgImgRectTransform;
    /// Optional: the share shown, as "42%".
    Handle<Label> percentLabel;
    VELMORA_FIELDS(processImgRectTransform, progressBar, barHeadPoint, bgImgRectTransform, percentLabel)

    void Init(Action<> finishCallBack);
    void Restart();
    /// current >= max gives 1; otherwise current / max, at least 0.07.
    void SetTarget(int current, int max);
    void SetTargetIncrease(int delta, int max);
    /// 0 for no progress, else (maxSize - 5) x the shown fill + 5.
    float GetSize(float maxSize, float process) const;

    float Target() const { return target; }
    float Current() const { return cur; }
    bool IsFinish() const { return isFinish; }

    /// One step of the bar; the frame hook calls it with the frame's scaled time.
    void Advance(float deltaSeconds);

protected:
    void OnUpdate() override;

private:
    void Show();

    float target = 0;
    float cur = 0;
    Action<> finishCallBack;
    bool isFinish = false;
};

} // namespace Velmora
