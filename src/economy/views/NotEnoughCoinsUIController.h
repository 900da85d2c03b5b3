#pragma once

#include <any>

#include "ui/data/NotEnoughCoinsUIData.h"
#include "ui/window/UIWindowBase.h"

namespace Velmora {

class Animator;
class BaseDialogUIController;
class Button;
class Label;

/// The notice that the coins do not reach (28): a video for free coins, when its record gives one, or the way to the
/// shop. The video button leaves the window open; the shop button closes it before the shop opens.
class NotEnoughCoinsUIController : public UIWindowBase {
public:
    Handle<BaseDialogUIController> topBar;
    Handle<Button> videoBtn;
    Handle<Label> videoLabel;
    Handle<Button> shopBtn;
    Handle<Label> shopLabel;
    Handle<Animator> hideAnim;
    Handle<Label> coinsText;
    VELMORA_FIELDS(topBar, videoBtn, videoLabel, shopBtn, shopLabel, hideAnim, coinsText)

    void InitExternalData(const std::any& data) override;
    void CloseView() override;
    void LockAllButton() override;
    void UnLockAllButton() override;

    void OnClickRV();
    void OnClickShop();

private:
    void SetControls(bool enabled);
    void FinishHideAnimation();

    float contentAreaSizeH = 516.8f;
    NotEnoughCoinsUIData data;
    bool hasData = false;
};

} // namespace Velmora
