#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/RawImage.h"

namespace Velmora::Effect {

/// A flip-book over a grid of frames in one texture: left to right, then row by row from the top, `delay` seconds a
/// frame, for ever, after waiting `waitToBegin`. It shows each frame through the part of the texture that its raw
/// image draws.
class UVMoveAnimation : public Component {
public:
    bool begin = false;
    int HorizontalNumber = 2;
    int VerticalNumber = 2;
    float delay = 1;
    float waitToBegin = 0;
    Handle<RawImage> TargetRenderer;
    /// -1 plays every frame of the grid; any other count keeps the first frame.
    int NeedFrame = -1;

    VELMORA_FIELDS(begin, HorizontalNumber, VerticalNumber, delay, waitToBegin, TargetRenderer, NeedFrame)

    int Frame() const { return nowNumber; }
    /// The frame's corner in the texture from the bottom left, and the size of one frame.
    Vec2 Offset() const { return offset; }
    Vec2 FrameSize() const { return tempSize; }

protected:
    void OnStart() override;
    void OnLateUpdate() override;

private:
    void Show();

    int nowNumber = 0;
    float nowTime = 0;
    int count = 1;
    Vec2 tempSize{1, 1};
    Vec2 offset{0, 0};
};

} // namespace Velmora::Effect
