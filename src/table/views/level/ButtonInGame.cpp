/*
 * Gives the level's buttons their on and off looks on top of the base controllers' own state. One
 * button tints a single icon, while the long-press one switches between coloured and grey
 * pictures.
 */
#include "table/views/level/ButtonInGame.h"

#include "engine/scene/Node.h"
#include "ui/data/UIConst.h"
#include "utils/Debugger.h"

namespace Velmora {

namespace {

void ShowImage(const Handle<SpriteImage>& image, bool shown) {
    if (image) {
        image->GetNode().SetActive(shown);
    }
}

} // namespace

void ButtonInGame::SetButtonState(bool raycaseState) {
    NormalButtonTextController::SetButtonState(raycaseState);
    if (iconImage) {
        iconImage->color = raycaseState ? Color{1, 1, 1, 1} : CommonUIConst::COLOR_HALF_TRANSPARENT;
    }
}

void LongPressButtonInGame::Init(Action<> pClickAction) {
    LongPressButtonController::Init(std::move(pClickAction));
    // The lookup by path runs only when no icon is bound, and then replaces all four handles
    // together. A template that names just the icon therefore keeps the others as they are.
    if (!iconImage) {
        iconImage = GetNode().Find<SpriteImage>("AnimLayer/Icon");
        iconGrayImage = GetNode().Find<SpriteImage>("AnimLayer/IconGray");
        bgImage = GetNode().Find<SpriteImage>("AnimLayer/Bg");
        bgGrayImage = GetNode().Find<SpriteImage>("AnimLayer/BgGray");
    }
    if (!iconImage) {
        Debugger::LogDError("error in LongPressButtonInGame");
    }
}

void LongPressButtonInGame::SetButtonState(bool raycaseState) {
    LongPressButtonController::SetButtonState(raycaseState);
    // All four go off first, so that exactly one icon and one background can be lit below. Missing
    // pictures are skipped by ShowImage.
    for (const Handle<SpriteImage>& image : {iconImage, iconGrayImage, bgImage, bgGrayImage}) {
        ShowImage(image, false);
    }
    ShowImage(raycaseState ? iconImage : iconGrayImage, true);
    ShowImage(raycaseState ? bgImage : bgGrayImage, true);
}

VELMORA_COMPONENT(ButtonInGame);
VELMORA_COMPONENT(LongPressButtonInGame);

} // namespace Velmora
