#pragma once

#include <string>
#include <vector>

#include "aquarium/views/TrigonometricLineCurves.h"
#include "data/config/ConfigRecords.h"
#include "engine/anim/Curve.h"
#include "engine/anim/Ease.h"
#include "engine/anim/Tween.h"
#include "engine/core/Callback.h"
#include "engine/core/Enum.h"
#include "engine/scene/Component.h"
#include "engine/skeleton/SkeletonGraphic.h"

namespace Velmora {

/// What a fish view is doing. eSelfTurnMove and eSwimStayStill are never entered.
VELMORA_ENUM(FishActionType, eNone = 0, eNormalMove = 1, eAccMove = 2, eSelfTurnMove = 3, eNewBuyMove = 4,
             eSwimStayStill = 5);

/// The view of one fish, at the root of every fish template (a rigged skeleton drawn facing right, with marker points
/// for its head, tail, centre and the point it turns about). The live aquarium makes it cross the screen along a
/// sine-on-a-slope path, dart when tapped and fly in from above when newly got; windows pose it still. Positions are
/// in layout units, paths in world units of `kLayoutPerWorld`.
class FishBehaviour : public Component {
public:
    static constexpr float kLayoutPerWorld = kWorldUnit;

    // Set in the template.
    Handle<Node> viewCenter;
    Handle<Node> rotatePoint;
    Handle<Node> headPoint;
    Handle<Node> tailPoint;
    Handle<SkeletonGraphic> skeletonAnim;
    /// The swimming animation; "Fish_{id}_Idle" when the skeleton lacks it.
    std::string moveAnimation;
    /// The animation of a tap's dart; "Fish_{id}_Jiasu" when the skeleton lacks it, or none.
    std::string accAnimation;
    /// The dart's ease from full speed (0) back to normal (1), over the dart's time.
    Curve accCurve;
    Handle<Node> depthScaleLayer;
    /// The id of the record the template carries.
    int fishId = 0;
    bool useExcelConfig = true;
    VELMORA_FIELDS(viewCenter, rotatePoint, headPoint, tailPoint, skeletonAnim, moveAnimation, accAnimation, accCurve,
                   depthScaleLayer, fishId)

    /// What a fish of a template alone swims like, until a table row is set.
    static FishConfig TemplateRecord(int id);

    // Set-up and still poses
    void SetData(const FishConfig& record, int layer, int slot, Action<> onTurn = {});
    const FishConfig& Config() const { return config; }
    int GetID() const { return config.ID; }
    /// Still and visible, swimming on the spot.
    void SwimStayStill();
    /// Puts a pooled fish view at the centre of `parent`, facing left at `scale` (mirrored, as windows show a fish
    /// facing its name), and holds it still.
    static void PlaceStill(Node* object, Node* parent, float scale);
    /// `scale`, or less where the fish's drawing would not fit in `box` at it; a box without a size fits anything.
    static float ScaleWithin(const Node& fish, const Node& box, float scale);
    /// Takes a pooled view of the fish template `skeleton` and places it still in `holder` at `scale`, for `owner`,
    /// whose counter `filling` goes up each time it fills its views again: a view that arrives once the count has
    /// moved on, or once the holder is gone, goes back to the pool. `withinHolder` makes a fish too large for the
    /// holder's size smaller, as ScaleWithin does.
    static void PlaceStillWhenLoaded(Component& owner, const std::string& skeleton, Handle<Node> holder, float scale,
                                     const int& filling, bool withinHolder = false);
    /// The still "idle" pose from a normalised time; -1 a random one.
    void PlayAnim(float progress);
    void SetColor(Color colour, bool withAni);
    void SetPause(bool paused);
    void Hide();
    void SetDepthScaleLayer(float scale);
    void SetPivotAtHeadPoint();
    void ResetPivot();
    /// The x distances from the head tip to the turning point and from there to the tail tip, in world units.
    float GetXrangeOffsetStart() const;
    float GetXrangeOffsetEnd() const;
    void ResetAllState();
    void OnRecycle() { ResetAllState(); }
    void AdaptXRange(float /*zoom*/) {}

    // Swimming
    using SwimCallback = Action<FishBehaviour*>;
    using EventCallback = Action<FishBehaviour*, const SkeletonEvent&>;
    /// One crossing from `start` (world position, layout units): the head enters first and the tail leaves last.
    void NormalSwim(bool toRight, Vec2 start, const TrigonometricLineCurves& path, float seconds,
                    SwimCallback onComplete, EventCallback onAnimationEvent);
    /// The first crossing of a fish that has just landed, from where it is along the path of its flight.
    void NewBuySwim(float seconds, SwimCallback onComplete, EventCallback onAnimationEvent);
    /// One frame of movement.
    void UpdateState(float dt);
    void UpdateNormal(float dt);
    void UpdateAcc(float dt);
    /// A tap's dart: full `AccSpeedScale` at once, easing back to normal over `AccTime`.
    void AccSwim();
    void SetSeflSwimSpeed(float scale, float seconds);
    void DownSelfSwimSpeed(float seconds);
    /// The drop of a newly got fish through `points` (world, layout units) over `duration`, head first, turning to
    /// its path's heading half a second after it lands, when `dropCallBack` runs.
    void SwimDrop(const std::vector<Vec2>& points, const TrigonometricLineCurves& path, float duration, float duration2,
                  const Curve& ease1, const Curve& ease2, SwimCallback dropCallBack, SwimCallback callBack);

    FishActionType actionType = FishActionType::eNone;
    bool isToRight = false;
    Vec2 direction{1, 0};
    TrigonometricLineCurves pathCurve;
    float duration = 0;
    Vec2 startPos{0};
    Vec2 currentOffset{0};
    float averageSpeed = 0;
    float speedScale = 1;
    float selfSwimspeedScale = 1;
    float initXRange = 10;
    Vec2 bodyOffsetStart{0};
    float accTime = 0;
    float accUsedTime = 0;
    int fishIndexInQueue = -1;
    bool isPaused = false;
    SwimCallback onSwimComplete;
    EventCallback onAnimationEvent;

protected:
    void OnCreate() override;

private:
    void ResolveAnimations();
    /// What every crossing starts with: normal speed, no offset yet, visible.
    void BeginCrossing(EventCallback onAnimationEventCall);
    void OnSkeletonEvent(const SkeletonEvent& event);
    float SceneScale() const;
    void TurnTo(float headingY);
    void SetSkeletonTimeScale(float scale);
    void PlayLooping(const std::string& animation);

    FishConfig config;
    Tween selfSwimSpeedScaleTween;
    Tween colourTween;
};

} // namespace Velmora
