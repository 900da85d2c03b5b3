#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Velmora::Effect {

/// Runs a list of objects round a closed path, one lap every `Speed` seconds, each starting after its own delay, so
/// lights chase each other round a frame. `Close` stops them and hides them for good.
class EffectRoundMoveAnimation : public Component {
public:
    /// Seconds a lap.
    float Speed = 1;
    bool AutoBegin = true;
    /// In the frame of the moved objects' parent.
    std::vector<Vec2> PathPoint;
    std::vector<Handle<Node>> MoveObj;
    std::vector<float> AllDelayTime;

    VELMORA_FIELDS(Speed, AutoBegin, PathPoint, MoveObj, AllDelayTime)

    void Close();

protected:
    void OnStart() override;
    void OnEnable() override { nowShowTime = 0; }
    void OnDisable() override { nowShowTime = 0; }
    void OnLateUpdate() override;

private:
    float nowShowTime = 0;
    std::vector<Handle<Node>> NowMoveList;
    float lineSpeed = 1;
};

} // namespace Velmora::Effect
