#pragma once

#include "engine/ui/SpriteImage.h"
#include "home/views/BaseButtonColtroller.h"
#include "home/views/LongPressButtonController.h"

namespace Velmora {

/// A round button of the level's bottom bar: a labelled button whose icon dims to half alpha while it is off.
class ButtonInGame : public NormalButtonTextController {
public:
    Handle<SpriteImage> iconImage;
    VELMORA_FIELDS_AFTER(NormalButtonController, iconImage)

    void SetButtonState(bool raycaseState) override;
};

/// The bar's undo button, which repeats while held. Off, it swaps its icon and face for their grey pictures; it finds
/// the four under "AnimLayer" when the template does not name them.
class LongPressButtonInGame : public LongPressButtonController {
public:
    Handle<SpriteImage> iconImage;
    Handle<SpriteImage> iconGrayImage;
    Handle<SpriteImage> bgImage;
    Handle<SpriteImage> bgGrayImage;
    VELMORA_FIELDS_AFTER(LongPressButtonController, iconImage, iconGrayImage, bgImage, bgGrayImage)

    void Init(Action<> pClickAction) override;
    void SetButtonState(bool raycaseState) override;
};

} // namespace Velmora
