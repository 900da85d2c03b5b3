#pragma once

#include <string>

#include "engine/anim/Tween.h"
#include "engine/particles/TrailRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/text/Label.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/SpriteImage.h"
#include "framework/EventManager.h"
#include "home/views/FlyItemType.h"

namespace Velmora {

struct AnimationCurveForFlyItem;

/// The count and multiplier labels of a flying icon.
class OneItemExtraInfo : public Component {
public:
    Handle<Label> textInfo;
    Handle<Label> textTimes;
    Handle<SpriteImage> imageInfo;
    VELMORA_FIELDS(textInfo, textTimes, imageInfo)

    /// "+{0}" above 0, else empty.
    void SetTextByCount(int count);
    /// The multiplication sign and the number above 1, else empty.
    void SetTextByTimes(int times);
    void SetTextInfo(const std::string& text);
    void SetTextByTimes(const std::string& text);
    void SetImageSprite(const SpriteRef& sprite);
    /// The named sprite, when the pack has it.
    void SetImageSprite(std::string_view iconName);
    void SetImageScale(float targetScale);
    /// The count text of the shown count times the shown multiplier, once the multiplier is above 1.
    void ConvertToFinalValue();

    int countInView = 0;
    int timesInView = 0;
};

/// One icon of an icon flight: it fades in, waits its turn, flies to the target along its curve record, reports its
/// landing once, plays its landing effect and fades away. A soft restart ("app_fake_reboot") lands it at once and
/// removes it.
class OneItemBase : public Component, public IEventObserver {
public:
    Handle<Canvas> canvas;
    Handle<CanvasGroup> canvasGroup;
    Handle<Node> showPoint;
    Handle<SpriteImage> image;
    Handle<TrailRenderer> trailRenderer;
    std::string endExplodeEffectPath;
    VELMORA_FIELDS(canvas, canvasGroup, showPoint, image, trailRenderer, endExplodeEffectPath)

    std::vector<std::string> ListEventInterests() override { return {"app_fake_reboot"}; }
    void HandleEvent(EventData& e) override;

    void Init(bool showPointState);
    /// Starts the move when the icon is active; `landing` runs once, when it lands or is killed.
    void Fly(Action<> landing, Handle<Node> target, float delay, FlyItemType itemType,
             const AnimationCurveForFlyItem* flyItemCurveData);
    void SetCanvas(int startOrder, int targetOrder);
    void SetPosition(Vec2 position, Vec2 offset);
    void SetExtraInfo(const SpriteRef& sprite, int addCount, int times);
    void SetExtraInfoByStr(const SpriteRef& sprite, const std::string& addCount, const std::string& times);
    /// Lands it now and destroys it.
    void Kill();
    bool IsFlying() const { return static_cast<bool>(finishFlyAction); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine Move(Handle<Node> target, float delay, FlyItemType itemType, float flyTime, float scaleTo, Ease scaleEase,
                 Curve scaleCurve, Curve curveX, Curve curveY);
    void Land();

    Action<> finishFlyAction;
    RoutineHandle moving;
};

} // namespace Velmora
