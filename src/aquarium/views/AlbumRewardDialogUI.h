#pragma once

#include "ui/data/AquariumUIData.h"
#include "ui/window/UIWindowBase.h"

namespace Velmora {

class Label;
class SpriteImage;

/// The album's box reward (102): the opened box on its rays and what it holds, coins with their amount or the line
/// that names another reward. Collect grants it and stores the box as claimed in one step, so quitting afterwards
/// pays nothing twice; coins fly from the window, and the window closes. However it closes, the box's close step
/// runs once, so the album goes on to the next box and frees its input. The back key collects as the button does.
class AlbumRewardDialogUI : public UIWindowBase {
public:
    Handle<SpriteImage> boxImg;
    Handle<Node> coinObj;
    Handle<Label> coinNum;
    Handle<Node> otherObj;
    Handle<Label> otherText;
    Handle<Button> collectBtn;
    Handle<Node> flyStart;
    VELMORA_FIELDS(boxImg, coinObj, coinNum, otherObj, otherText, collectBtn, flyStart)

    void InitExternalData(const std::any& data) override;
    void BeforeOpen() override;
    void AfterClose() override;
    void DoAndroidBack() override;

    /// Grants the box's reward and stores its claim; false when there is nothing to grant.
    static bool GrantBox(const AquariumsRewardConfig& box);

private:
    void Collect();
    void CloseUI();
    void RunCloseAction();

    AlbumRewradDialogData record;
    int itemClass = 0;
    int itemId = 0;
    int itemNum = 0;
    bool isClick = false;
    bool closeActionRun = false;
};

} // namespace Velmora
