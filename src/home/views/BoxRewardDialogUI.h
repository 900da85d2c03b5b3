#pragma once

#include <any>
#include <memory>

#include "engine/scene/Routine.h"
#include "ui/window/UIWindowBase.h"

namespace Velmora {

class Button;
class Label;
class SpriteImage;
struct BoxRewardDialogUIData;

/// The star box's reward window (115): the full box flies in from the home widget and opens, the coins (and the
/// day's item or extra coins) are granted as it opens, and Collect, live after 2 s, flies the coins to the coin bar
/// and closes. The claim is recorded at the opening, so the star box already shows the next box behind it.
class BoxRewardDialogUI : public UIWindowBase {
public:
    /// Collect is dead this long after the opening.
    static constexpr float kCollectDelay = 2.0f;

    void InitExternalData(const std::any& data) override;
    void BeforeOpen() override;
    /// The back key would skip the close action, so it does nothing here.
    void DoAndroidBack() override {}

    void Collect();
    bool CollectIsLive() const { return !isClose; }

    /// One child per box id, "Node/Level1".."Node/Level4".
    Handle<Node> BoxItem;
    Handle<Button> CollectBtn;
    Handle<Node> Reward1;
    Handle<Label> Reward1_Text;
    Handle<Node> Reward2;
    Handle<Label> Reward2_Text1;
    Handle<Label> Reward2_ItemText;
    /// The day's item's own picture beside its name.
    Handle<SpriteImage> Reward2_ItemIcon;
    Handle<Label> Reward2_CoinsText;
    VELMORA_FIELDS(BoxItem, CollectBtn, Reward1, Reward1_Text, Reward2, Reward2_Text1, Reward2_ItemText,
                   Reward2_ItemIcon, Reward2_CoinsText)

private:
    Routine FlyBoxIn();
    void RefreshReward1();
    void RefreshReward2();
    void CloseUI();

    std::shared_ptr<BoxRewardDialogUIData> data;
    int itemClass = 0;
    bool isClose = true;
    VELMORA_ACTIONS(Collect)
};

} // namespace Velmora
