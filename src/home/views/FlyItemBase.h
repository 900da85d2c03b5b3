#pragma once

#include <memory>
#include <string>
#include <vector>

#include "economy/logic/ItemHelper.h"
#include "engine/anim/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/text/Label.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/SpriteImage.h"
#include "home/views/FlyItemType.h"

namespace Velmora {

class OneItemBase;
struct AnimationCurveForFlyItem;

/// A pooled group of separate icons flown one after another along the curves of the curve library, from a start
/// point to a target, each landing reported through the flight's report. The icon template, the curve and the spacing
/// come from the kind of the flight. The group holds the input lock from the start of its flight to its last
/// landing; an icon that cannot be made, or a start effect that never comes, counts as landed, so the last landing
/// always comes.
class FlyItemBase : public Component {
public:
    /// Seconds an icon or effect load may take before the flight goes on without it.
    static constexpr float LOAD_PATIENCE = 2;

    Handle<Node> createItemPoint;
    Handle<Node> appearEffectLayer;
    Handle<Canvas> baseCanvas;
    Handle<CanvasGroup> contentCG;
    std::string startExplodeTemplatePath;
    Handle<Label> plusNumDesText;
    Handle<Animator> plusNumAppearAnimator;
    VELMORA_FIELDS(createItemPoint, appearEffectLayer, baseCanvas, contentCG, startExplodeTemplatePath, plusNumDesText,
                   plusNumAppearAnimator)

    /// Flies `flyItemCount` icons of `itemType` from the world position to `endTarget`; a delay below 0 means 0.3 s,
    /// a `showAddNum` above 1 is the group's label, above 0 each icon's. Ends when the last has landed.
    Routine Fly(Vec2 startWordPosition, Handle<Node> endTarget, std::shared_ptr<FlightReport> report, int flyItemCount,
                FlyItemType itemType, float delayFlyTime, int showAddNum, int flag);
    virtual void SetCanvas(int startOrder, int targetOrder);
    /// Gives the picture to every icon held, clearing their labels; later icons take it as they are made.
    void SetImageSprite(SpriteRef sprite);
    void HideFlyItem(bool withAni);
    /// False for small coins and collect-mission items; fish of the simple kind only while a fish guide waits.
    static bool CheckLockScreenByFlyType(FlyItemType type);
    /// The icon template of a kind; empty for the kinds that fly no icons.
    static std::string IconTemplateOf(FlyItemType type, int flag);
    /// The name of the kind's curve record.
    static std::string CurveNameOf(FlyItemType type, int flag);
    /// Seconds between two icons' departures.
    static float GetFlyItemDelayInterval(FlyItemType type);
    /// Gives one icon its picture and count.
    static void UpadteExtraInfo(OneItemBase* oneItem, FlyItemType itemType, const SpriteRef& targetSprite,
                                int addCount);
    /// Returns every icon still held to the pool, last first.
    void CleanItems();

    int ItemCount() const { return static_cast<int>(items.size()); }

protected:
    void OnFlyFinish(OneItemBase* oneItem, const std::shared_ptr<FlightReport>& report);
    void SetLabel(int showAddNum);

    std::vector<Handle<OneItemBase>> items;
    int startCanvasOrder = 0;
    int targetCanvasOrder = 0;
    SpriteRef imageSprite;

private:
    void SetUpIcon(Node* made, Vec2 start, Handle<Node> endTarget, const std::shared_ptr<FlightReport>& report,
                   int flyItemCount, FlyItemType itemType, float baseDelay, int showAddNum,
                   const AnimationCurveForFlyItem* curve);
};

/// The item pop-up: one reward icon with its "+" count shown in place for 2 s.
class FlyAddItem : public FlyItemBase {
public:
    Handle<SpriteImage> itemIcon;
    VELMORA_FIELDS_AFTER(FlyItemBase, itemIcon)

    void SetItemData(const CommonRewardItemData& data);
    /// Runs `finishFly` after 2 s, or at once without a label animator.
    Routine Fly(CommonRewardItemData data, Action<> finishFly);

private:
    CommonRewardItemData rewardData;
};

} // namespace Velmora
