#pragma once

#include "engine/anim/Curve.h"
#include "engine/core/Math.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace Velmora {

class Node;

/// Small timed effects as routines for a component to start: fades of a graphic, a canvas group or the tint of every
/// material under an object, a blink, and a scale or move along a curve. Each steps on scaled frame time, writes its
/// exact end value last, and stops with the component that runs it, leaving what it last wrote.
namespace ToolEffect {

inline constexpr const char* SHADER_COLOR_TXT = "_TintColor";

void fadeSpriteImmediately(Graphic* sprite, bool isFadeIn);
Routine fadeSprite(Handle<Graphic> sprite, bool isFadeIn, float duration);
Routine fadeGraphicUIObject(Handle<Graphic> img, bool isFadeIn, float duration);
Routine fadeCanvasGroup(Handle<CanvasGroup> cg, bool isFadeIn, float duration, float final, bool disableAfterFadeOut,
                        Action<> callBack);
Routine fadeCanvasGroupOwnBegin(Handle<CanvasGroup> cg, bool isFadeIn, float duration, float begin, float final,
                                bool disableAfterFadeOut, Action<> callBack);
Routine fadeCanvasGroupWithDelay(Handle<CanvasGroup> cg, bool isFadeIn, float delay, float duration, float final,
                                 bool disableAfterFadeOut, Action<> callBack);
Routine fadeCanvasGroupWithDelay(Handle<CanvasGroup> cg, bool isFadeIn, float delay, float duration, float begin,
                                 float final, bool disableAfterFadeOut, Action<> callBack);
Routine fadeCanvasGroupWithStartEnd(Handle<CanvasGroup> cg, float startAlpha, float endAlpha, float duration);
/// Records each tinted material, one a frame, then fades all of their tint alphas.
Routine FadeMaterialAnimation(Handle<Node> point, float startAlpha, float finalAlpha, float time, float delayTime);
/// The average tint under the object; white without one.
Color GetMaterialColor(Node* point);
bool CheckIsMaterialHasTinyColor(const Material& material);
/// `times` -1 blinks until stopped; a duration of 0 or less then ends at once, as any other count of 0 or less.
Routine blinkSprite(Handle<Graphic> sprite, int times, float duration);
Routine ScaleAnim(Handle<Node> target, Vec2 begin, Vec2 final, float delay, float duration, Curve curve);
Routine MovePositionAnim(Handle<Node> target, Vec2 begin, Vec2 final, float delay, float duration, Curve curve);

} // namespace ToolEffect

} // namespace Velmora
