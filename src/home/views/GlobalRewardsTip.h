#pragma once

#include <string>
#include <vector>

#include "economy/logic/ItemHelper.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Component.h"
#include "engine/text/Label.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/SpriteImage.h"

namespace Velmora {

/// One reward slot of the reward tip: its picture and, above one, its count.
class GlobalRewardTipItem : public Component {
public:
    Handle<SpriteImage> iconImage;
    Handle<Label> countText;
    VELMORA_FIELDS(iconImage, countText)

    void SetItemData(const CommonRewardItemData& itemData);

private:
    int shownItem = 0;
};

/// The one reward tip: a panel moved next to a point of the screen showing up to three rewards or a wrapped text,
/// its arrow pointing at the point and the panel kept on screen. It closes after its stay, at the next touch
/// anywhere, and whenever a window opens or closes.
class GlobalRewardsTip : public Component {
public:
    static constexpr int MAX_ITEM_COUNT = 3;
    static constexpr float STAY_TIME = 2;
    static constexpr float kEdgeMargin = 56;
    /// The widest a line of a text tip runs before it wraps.
    static constexpr float kMaxTextWidth = 420;
    /// The room between a text tip's text and its bubble's edges, across and down.
    static constexpr Vec2 kTextPadding{24, 9};
    /// The room between a tip's title and its text.
    static constexpr float kTitleGap = 6;

    Handle<Node> parentLayer;
    Handle<Node> rewardItemLayer;
    Handle<Node> textContentLayer;
    Handle<Node> arrowLayer;
    Handle<Node> arrowTop;
    Handle<Node> arrowBottom;
    /// The fade of the whole tip, which the animator's states drive.
    Handle<CanvasGroup> cgContent;
    Handle<Animator> animator;
    Handle<Canvas> canvas;
    Handle<Label> titleText;
    Handle<Label> descriptionText;
    Handle<Node> contentLayer;
    std::vector<Handle<GlobalRewardTipItem>> itemsInView;
    float widthOfTipItem = 120;
    float offsetToTargetInV = 110;
    VELMORA_FIELDS(parentLayer, rewardItemLayer, textContentLayer, arrowLayer, arrowTop, arrowBottom, cgContent,
                   animator, canvas, titleText, descriptionText, contentLayer, itemsInView, widthOfTipItem,
                   offsetToTargetInV)

    static GlobalRewardsTip* Instance();

    void ShowRewards(Vec2 targetWorldPos, const std::vector<CommonRewardItemData>& itemDatas,
                     const std::string& title = {}, float tipBottomPos = 0);
    void ShowTextContent(Vec2 targetWorldPos, const std::string& strContent, const std::string& title = {},
                         float tipBottomPos = 0, float stayTime = STAY_TIME);
    /// A hide of a hidden tip with its animation does nothing.
    void ShowTip(bool isShow, bool withAni);
    void SetCanvasOrder(int order);
    static bool IsInTop(Vec2 worldPos, float tipInBottomPos) { return worldPos.y < tipInBottomPos; }
    bool IsShowInView() const { return isShowInView; }

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate() override;

private:
    Routine LayOutRewards(Vec2 target, std::vector<CommonRewardItemData> items, std::string title);
    Routine LayOutText(Vec2 target, std::string content, std::string title);
    /// The title's size, or nothing without a title.
    Vec2 MeasureTitle();
    void UpdatePanelPos(Vec2 targetWorldPos);

    /// The panel's size as built, read once.
    float parentBgOriginalWidth = 0;
    float parentBgOriginalHeight = 0;
    float mostRightPos = 375;
    float mostLeftPos = -375;
    bool isShowInView = false;
    float showTime = 0;
    float curStayTime = STAY_TIME;
    float tipInBottomPos = 0;
    RoutineHandle updateTextRoutine;
};

} // namespace Velmora
