#pragma once

#include "engine/core/Enum.h"

namespace Velmora {

/// The shapes of change over time, by the names that content uses. `None` (0) is an ease left unset: it still
/// tweens, with the default ease of the tweens (OutQuad unless the game chooses another).
VELMORA_ENUM(Ease, None = 0, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic,
             InOutCubic, InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo,
             InCirc, OutCirc, InOutCirc, InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack, InBounce,
             OutBounce, InOutBounce, Flash, InFlash, OutFlash, InOutFlash);

/// The ease that `None` stands for when an ease is evaluated directly.
inline constexpr Ease kFallbackEase = Ease::OutQuad;

/// How far along an eased change is at `t` (0 to 1); 0 at the start and 1 at the end. Back and Elastic overshoot.
/// `t` outside 0 to 1 is clamped.
float EvaluateEase(Ease ease, float t);

/// The same, with the strength of Back's overshoot or the number of Flash blinks (odd, so that it ends lit; it is
/// rounded up to the next odd number).
float EvaluateEase(Ease ease, float t, float overshoot);

inline constexpr float kBackOvershoot = 1.70158f;
inline constexpr float kFlashCount = 3;

} // namespace Velmora
