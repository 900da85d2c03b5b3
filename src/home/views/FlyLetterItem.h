#pragma once

#include <string>

#include "engine/anim/Curve.h"
#include "engine/anim/Tween.h"
#include "engine/core/Fields.h"
#include "engine/scene/Component.h"
#include "engine/text/Label.h"
#include "engine/ui/Canvas.h"

namespace Velmora {

/// A single flying letter, the text sibling of the flying icons: it shows one string, fades in as it leaves, and
/// carries the curve its flight scales by on the way to the target.
class FlyLetterItem : public Component {
public:
    Handle<Label> letterText;
    Handle<CanvasGroup> contentCG;
    Curve curveForScaleToTarget;
    VELMORA_FIELDS(letterText, contentCG, curveForScaleToTarget)

    const std::string& StrLetter() const { return strLetter; }
    void SetStrLetter(std::string letter) { strLetter = std::move(letter); }
    /// Stores the letter and shows it.
    void SetLetter(std::string letter);
    void SetFontSize(int size);
    /// From transparent to opaque over `duration`; a duration of 0 or less shows it at once.
    void FadeIn(float duration);
    const Curve& GetScaleToTargetCurve() const { return curveForScaleToTarget; }

protected:
    void OnDestroy() override { fade.Kill(); }

private:
    std::string strLetter;
    Tween fade;
};

} // namespace Velmora
