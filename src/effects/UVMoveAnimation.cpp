/*
 * Steps through the frames of a grid on late update and shows each one by moving a one-frame
 * window over the texture. OnStart must run first, since Show and the wrap of the frame number use
 * the sizes it works out.
 */
#include "effects/UVMoveAnimation.h"

#include <algorithm>

#include "engine/scene/Time.h"

namespace Velmora::Effect {

void UVMoveAnimation::OnStart() {
    const int columns = std::max(1, HorizontalNumber);
    const int rows = std::max(1, VerticalNumber);
    count = NeedFrame == -1 ? columns * rows : 1;
    tempSize = {1.0f / static_cast<float>(columns), 1.0f / static_cast<float>(rows)};
    Show();
}

void UVMoveAnimation::Show() {
    const int columns = std::max(1, HorizontalNumber);
    // In a 2 by 2 grid, frame 3 is column 1 of row 1, giving an offset of (0.5, 0).
    offset = {tempSize.x * static_cast<float>(nowNumber % columns),
              1 - tempSize.y - tempSize.y * static_cast<float>(nowNumber / columns)};
    if (TargetRenderer) {
        // The raw image counts rows from the top.
        TargetRenderer->uvRect = {offset.x, 1 - offset.y - tempSize.y, tempSize.x, tempSize.y};
    }
}

void UVMoveAnimation::OnLateUpdate() {
    nowTime += Time::Delta();
    if (!begin) {
        if (nowTime >= waitToBegin) {
            nowTime = 0;
            begin = true;
        }
        return;
    }
    if (nowTime >= delay) {
        nowNumber = (nowNumber + 1) % count;
        nowTime = 0;
        Show();
    }
}

VELMORA_COMPONENT(UVMoveAnimation);

} // namespace Velmora::Effect
