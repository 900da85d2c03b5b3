#pragma once

#include <string>

#include "engine/anim/Tween.h"
#include "engine/core/Enum.h"
#include "engine/scene/Component.h"
#include "engine/text/Label.h"
#include "engine/ui/SpriteImage.h"

namespace Velmora {

VELMORA_ENUM(ProgressType, FillAmount = 0, RectSize = 1);

/// A bar showing a value from 0 to 1, by filling its image or by stretching it between two widths, jumping there or
/// rolling there with a sound and a glow at its head; it may carry a text.
class BaseProgressBarUIController : public Component {
public:
    static constexpr float SLIDER_ANIM_TIME = 0.2f;

    Handle<SpriteImage> progressBar;
    Handle<Label> contentText;
    ProgressType progressType = ProgressType::FillAmount;
    Handle<Node> progressEffect;
    float minWidth = 0;
    float maxWidth = 0;
    bool withProgressSound = true;
    VELMORA_FIELDS(progressBar, contentText, progressType, progressEffect, minWidth, maxWidth, withProgressSound)

    /// Without animation the callback runs only for an empty stretched bar.
    void UpdateProgress(float value, bool withAnim, Action<> callBackIfAnim = nullptr);
    void UpdateDisplayContent(const std::string& strContent);
    /// The text pops to 1.6 and back in 0.24 s.
    void PlayAnimOnDisplayContentChange();
    void ShowProgressEffect(bool isShow);
    void UpdateBarEffectPosition();
    void SetAnimTime(float animTime) { customAnimTime = animTime; }
    float GetAnimTime() const { return customAnimTime; }
    float GetMaxWidth() const { return maxWidth; }
    bool WithProgressSound() const { return withProgressSound; }
    void WithProgressSound(bool value) { withProgressSound = value; }

private:
    float customAnimTime = SLIDER_ANIM_TIME;
    Tween tween;
};

/// The badge of entrances and buttons: hidden, an exclamation mark, or a number.
class RedPointItem : public Component {
public:
    Handle<Node> redPointLayer;
    Handle<Node> exclamationMark;
    Handle<Label> tipNumText;
    VELMORA_FIELDS(redPointLayer, exclamationMark, tipNumText)

    /// A number of 0 or less shows the mark.
    void ShowRedPoint(bool isShow, int showNum = 0);
};

} // namespace Velmora
