/*
 * Shows one letter on a label and fades it in, leaving out whichever part has no label or canvas
 * group.
 */
#include "home/views/FlyLetterItem.h"

namespace Velmora {

void FlyLetterItem::SetLetter(std::string letter) {
    strLetter = std::move(letter);
    if (Label* label = letterText.Get()) {
        label->SetText(strLetter);
    }
}

void FlyLetterItem::SetFontSize(int size) {
    if (Label* label = letterText.Get()) {
        label->fontSize = static_cast<float>(size);
    }
}

void FlyLetterItem::FadeIn(float duration) {
    CanvasGroup* group = contentCG.Get();
    if (!group) {
        return;
    }
    // Stopped before alpha is set, or the earlier fade could go on overwriting it.
    fade.Kill();
    if (duration <= 0) {
        group->alpha = 1;
        return;
    }
    group->alpha = 0;
    fade = Tweens::Alpha(*group, 1, duration);
}

VELMORA_COMPONENT(FlyLetterItem);

} // namespace Velmora
