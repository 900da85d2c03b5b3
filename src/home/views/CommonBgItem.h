/*
 * Keeps two sides of a background, current and last, each with a picture, an effect, canvases and
 * a fade group, so an old theme can stay on screen while a new one fades in. Init sets the canvas
 * orders, starts the first theme and subscribes to events; later changes go through RefreshTheme
 * or SetTheme.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/anim/Curve.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "framework/EventManager.h"

namespace Velmora {

class Canvas;
class CanvasGroup;
class RawImage;
class SpriteImage;
struct BackgroundData;
namespace Effect {
class SpriteInStreamBind;
}

/// The player's table background behind the windows: the theme's background effect, whose pictures are packaged
/// files, over a plain picture, cross-faded from the previous theme. After a change it keeps the new theme's picture
/// files in the preference "LastBgPath", which the splash screen loads at the next start, and announces
/// "theme_bg_changed_finished".
class CommonBgItem : public Component, public IEventObserver {
public:
    // Added to each offset below, so the default layers run from -400 to -100 in steps of 100.
    static constexpr int BASE_CANVAS = -400;
    static constexpr int LAST_IMAGE_CANVAS = 0;
    static constexpr int LAST_EFFECT_CANVAS = 100;
    static constexpr int CUR_IMAGE_CANVAS = 200;
    static constexpr int CUR_EFFECT_CANVAS = 300;
    static constexpr float CHANGE_BG_TIME = 0.5f;
    // FadeMaterials leaves out materials that lack this property.
    static constexpr const char* SHADER_COLOR_TXT = "_TintColor";
    static constexpr const char* kLastBgPathKey = "LastBgPath";
    static constexpr const char* kChangedEvent = "theme_bg_changed_finished";

    Handle<Canvas> curImgCanvas, lastImgCanvas, curEffectCanvas, lastEffectCanvas;
    Handle<SpriteImage> bgImg, lastBgImg;
    Handle<Node> curPoint, lastPoint, effectPoint, lastEffectPoint;
    Handle<CanvasGroup> nowCanvasGroup, lastCanvasGroup;
    Handle<SpriteImage> grayImageForVideoRecord;
    Curve bgBlendCurve;
    VELMORA_FIELDS(curImgCanvas, lastImgCanvas, curEffectCanvas, lastEffectCanvas, bgImg, lastBgImg, curPoint,
                   lastPoint, effectPoint, lastEffectPoint, nowCanvasGroup, lastCanvasGroup, grayImageForVideoRecord,
                   bgBlendCurve)

    void Init();
    void InitBaseCanvase();
    void RefreshTheme(float changeTime);
    // Does nothing without a record or its configData. needSave decides whether the picture paths
    // are written to the preference.
    void SetTheme(const BackgroundData* backgroundData, float changeTime, bool needSave);
    void SetBaseCanvas(int canvas);
    void SetCurShowState(bool show);
    void ShowGrayCoverBg(bool isShow);
    bool IsChangeTheme() const { return isChange; }
    // Holds a single action: a second call replaces the first, and a change clears it when it
    // starts.
    void FinishChange(Action<> action) { finishChange = std::move(action); }
    // Lets the next theme change or SetImage fade even if it is the first one.
    void UnLockFirstLock() { isFirst = false; }
    void MoveCurrentToLast();
    void SetImage(const std::string& imageName, float changeTime);
    void SetLastBg(SpriteRef sprite);
    SpriteImage* GetLastBgImage() const { return lastBgImg.Get(); }
    SpriteRef GetCurrentBg() const;
    void PreLoadBgImage(const BackgroundData* backgroundData);

    /// The value "LastBgPath" takes for these pictures: their paths joined by "|".
    static std::string JoinPaths(const std::vector<Effect::SpriteInStreamBind*>& images);
    // Null while a change is still waiting for its new effect.
    Node* CurrentEffect() const { return bgEffect.Get(); }

    std::vector<std::string> ListEventInterests() override { return {"backdoor_gray_bg_for_video_record"}; }
    void HandleEvent(EventData& e) override;

protected:
    void OnDestroy() override;

private:
    Routine ChangeTheme(std::string effectName, float changeTime, bool needSave);
    Routine LoadImages(std::vector<Handle<Effect::SpriteInStreamBind>> images, bool needSave);
    Routine FadeMaterials(Handle<Node> point, float targetValue, float time, float delayTime);
    Routine PreloadFiles(std::vector<std::string> files);

    // During a change bgEffect is empty until the new node arrives, while lastBgEffect holds the
    // one to fade from or go back to.
    Handle<Node> bgEffect, lastBgEffect;
    // Cleared by the first theme change that gets its effect, or by UnLockFirstLock.
    bool isFirst = true;
    int baseCanvas = BASE_CANVAS;
    // Pictures LoadImages is still waiting for; it goes on when this reaches zero.
    int loadingSpriteCount = 0;
    bool isChange = false;
    // Pairs each subscription with one unsubscription in OnDestroy.
    bool observing = false;
    Action<> finishChange;
};

} // namespace Velmora
