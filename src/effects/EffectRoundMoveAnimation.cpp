/*
 * Moves nodes round a closed polygon of points, with one shared clock that wraps once a lap. Nodes
 * start hidden and are switched on and added to the running list as the clock reaches their
 * delays. Each running node's place is then worked out afresh from the clock less its delay, so no
 * position is carried between frames.
 */
#include "effects/EffectRoundMoveAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"
#include "engine/scene/Time.h"

namespace Velmora::Effect {

void EffectRoundMoveAnimation::OnStart() {
    for (const auto& moved : MoveObj) {
        if (moved) {
            moved->SetActive(false);
        }
    }
    // Seconds for one side, not a speed: a lap of 4 seconds over 4 points gives 1 second each, the
    // side back to the first point included.
    lineSpeed = PathPoint.empty() ? Speed : Speed / static_cast<float>(PathPoint.size());
}

void EffectRoundMoveAnimation::Close() {
    AutoBegin = false;
    for (const auto& moved : MoveObj) {
        if (moved) {
            moved->SetActive(false);
        }
    }
    nowShowTime = 0;
}

void EffectRoundMoveAnimation::OnLateUpdate() {
    if (!AutoBegin) {
        return;
    }
    nowShowTime += Time::Delta();
    if (nowShowTime > Speed) {
        nowShowTime -= Speed;
    }
    if (NowMoveList.size() != MoveObj.size()) {
        NowMoveList.clear();
        for (size_t index = 0; index < AllDelayTime.size(); ++index) {
            if (nowShowTime >= AllDelayTime[index] && index < MoveObj.size() && MoveObj[index]) {
                MoveObj[index]->SetActive(true);
                NowMoveList.push_back(MoveObj[index]);
            }
        }
    }
    if (PathPoint.empty() || Speed <= 0) {
        return;
    }
    const size_t points = PathPoint.size();
    for (size_t k = 0; k < NowMoveList.size() && k < AllDelayTime.size(); ++k) {
        if (!NowMoveList[k]) {
            continue;
        }
        // Adding a lap keeps the time positive for delays of up to one lap: with a lap of 4, a
        // clock of 0.5 and a delay of 1, `t` is 3.5. Over four points that is halfway along the
        // last side, which the modulo below joins back to point 0.
        const float t = std::fmod(nowShowTime - AllDelayTime[k] + Speed, Speed);
        for (size_t i = 0; i < points; ++i) {
            const float from = lineSpeed * static_cast<float>(i);
            if (from < t && t <= from + lineSpeed) {
                const float blend = std::clamp((t - from) / lineSpeed, 0.0f, 1.0f);
                NowMoveList[k]->SetLocalPosition(PathPoint[i] + (PathPoint[(i + 1) % points] - PathPoint[i]) * blend);
                break;
            }
        }
    }
}

VELMORA_COMPONENT(EffectRoundMoveAnimation);

} // namespace Velmora::Effect
