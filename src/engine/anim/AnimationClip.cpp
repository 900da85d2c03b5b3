/*
 * Works out how long a clip lasts: with no set length, a last key at 0.3 and an event at 0.5 give
 * 0.5.
 */
#include "engine/anim/AnimationClip.h"

namespace Velmora {

float AnimationClip::Length() const {
    if (length > 0) {
        return length;
    }
    float end = 0;
    for (const ClipCurve& curve : curves) {
        end = std::max(end, curve.curve.EndTime());
    }
    for (const AnimationEvent& event : events) {
        end = std::max(end, event.time);
    }
    return end;
}

} // namespace Velmora
