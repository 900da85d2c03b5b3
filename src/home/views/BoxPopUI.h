#pragma once

#include <any>

#include "ui/window/UIWindowBase.h"

namespace Velmora {

class Animator;
class Button;
class Label;
class Slider;
class SpriteImage;
class StarBoxCtrl;
class StarBoxWidget;

/// The preview's three-box layout: boxes 1 to 3 along a path, the coin ranges of those still ahead, ticks on those
/// already opened today and the third box's second reward.
class BoxPopSituationOne : public Component {
public:
    Handle<StarBoxWidget> boxWidget;
    Handle<Label> coinsText1, coinsText2, coinsText3;
    Handle<Node> complete1, complete2;
    Handle<Label> ItemName, otherCoins;
    /// The day's item's picture beside its name.
    Handle<SpriteImage> itemIcon;
    Handle<Slider> slider1, slider2;
    VELMORA_FIELDS(boxWidget, coinsText1, coinsText2, coinsText3, complete1, complete2, ItemName, itemIcon, otherCoins,
                   slider1, slider2)

    void Refresh(const StarBoxCtrl& ctrl);
};

/// The preview's single-box layout, for the last box of the day's chain.
class BoxPopSituationTwo : public Component {
public:
    Handle<StarBoxWidget> boxWidget;
    Handle<Label> coinsText;
    Handle<Slider> slider;
    VELMORA_FIELDS(boxWidget, coinsText, slider)

    void Refresh(const StarBoxCtrl& ctrl);
};

/// The star box preview (116), opened by a tap on the home entrance: what today's boxes pay and how far the current
/// one is. Its content sits by the home widget it was opened from.
class BoxPopUI : public UIWindowBase {
public:
    /// The layout's "Close" before the window goes.
    static constexpr float kCloseSeconds = 0.367f;

    void InitExternalData(const std::any& data) override;
    void BeforeOpen() override;
    void DoAndroidBack() override;
    void Close();

    /// Where the preview content sits: at the home widget.
    Handle<Node> node;
    Handle<BoxPopSituationOne> situationOne;
    Handle<BoxPopSituationTwo> situationTwo;
    Handle<Button> closeBtn;
    VELMORA_FIELDS(node, situationOne, situationTwo, closeBtn)

private:
    StarBoxCtrl* starBoxCtrl = nullptr;
    Handle<Animator> anim;
    Handle<Node> anchor;
    bool closing = false;
    VELMORA_ACTIONS(Close)
};

} // namespace Velmora
