#pragma once

#include <any>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "ui/data/AquariumUIData.h"
#include "ui/window/UIWindowBase.h"

namespace Velmora {

class Animator;
class CanvasGroup;
class Label;
class Button;
class SpriteImage;

/// The confirmation of a sale from an aquarium's fish list (80): how many fish go and what they bring in coins and
/// diamonds. Confirm closes it and sells at once; the coins and diamonds fly to their bars once it has closed.
/// Cancel and close sell nothing.
class AquariumSellFishUI : public UIWindowBase {
public:
    Handle<Button> confirmBtn;
    Handle<Button> closeBtn;
    Handle<Button> cancelBtn;
    Handle<Label> coinRewardNum;
    Handle<Label> fishCount;
    Handle<Node> coinGroup;
    Handle<Node> diamondGroup;
    Handle<Label> diamondNum;
    VELMORA_FIELDS(confirmBtn, closeBtn, cancelBtn, coinRewardNum, fishCount, coinGroup, diamondGroup, diamondNum)

    void InitExternalData(const std::any& data) override;
    void AfterClose() override;
    void Confirm();

    int CoinCount() const { return coinCount; }
    int DiamondCount() const { return diamondCount; }

private:
    AquariumSellFishUIData data;
    bool hasData = false;
    int coinCount = 0;
    int diamondCount = 0;
    bool selled = false;
};

/// The window over an aquarium switch from the first aquarium list (76): a bubble while the new aquarium's scene
/// loads and cross-fades in, then the message naming it with the old and the new tank. Closing it brings the new
/// aquarium's decorations in. A switch with no aquarium shown before closes it at the end of the bubble.
class AquariumSwitchUI : public UIWindowBase {
public:
    Handle<SpriteImage> oldIcon;
    Handle<SpriteImage> icon;
    Handle<Node> progress;
    Handle<Label> des;
    Handle<Button> closeBtn;
    Handle<Node> bubbleRoot;
    Handle<CanvasGroup> normalRoot;
    Handle<Animator> bubbleAnim;
    VELMORA_FIELDS(oldIcon, icon, progress, des, closeBtn, bubbleRoot, normalRoot, bubbleAnim)

    void InitExternalData(const std::any& data) override;
    std::vector<std::string> ListEventInterests() override { return {"FishSceneSwitchOver"}; }
    void HandleEvent(EventData& e) override;
    void Close();

private:
    AquariumSwitchUIData data;
    bool inited = false;
};

} // namespace Velmora
