#pragma once

#include <any>

#include "ui/data/PlayerLevelRewardUIData.h"
#include "ui/window/UIWindowBase.h"

namespace Velmora {

class Button;
class Label;
class Slider;
class SpriteImage;

/// The player's level: the level on the ribbon, the experience towards the next level on a bar, and the reward the
/// next level pays. Both its buttons close it.
class PlayerLevelRewardUI : public UIWindowBase {
public:
    Handle<Label> titleText;
    Handle<Slider> expBar;
    Handle<Label> expText;
    Handle<Label> nextText;
    Handle<SpriteImage> rewardIcon;
    Handle<Label> rewardCount;
    Handle<Button> okBtn;
    Handle<Button> closeBtn;
    VELMORA_FIELDS(titleText, expBar, expText, nextText, rewardIcon, rewardCount, okBtn, closeBtn)

    void InitExternalData(const std::any& data) override;

private:
    PlayerLevelRewardUIData uiData;
};

} // namespace Velmora
