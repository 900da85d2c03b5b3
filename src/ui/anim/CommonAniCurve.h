#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Curve.h"
#include "engine/scene/Component.h"

namespace Velmora {

using AnimationCurve = Curve;

struct AnimationCurveInfo {
    std::string Key;
    AnimationCurve Curve;
    VELMORA_FIELDS(Key, Curve)
};

struct AnimationCurveXYPair {
    Curve CurveOfX;
    Curve CurveOfY;
    VELMORA_FIELDS(CurveOfX, CurveOfY)
};

/// How one kind of flying icon travels: seconds, scale from and to, and the eases of its scale and of each axis.
struct AnimationCurveForFlyItem {
    std::string flyItemName;
    float flyTime = 0.6f;
    float scaleFrom = 1;
    float scaleTo = 1;
    Curve curveForScale;
    AnimationCurveXYPair xyPair;
    VELMORA_FIELDS(flyItemName, flyTime, scaleFrom, scaleTo, curveForScale, xyPair)
};

/// The spread of a flight of several coins: whole offsets from -range (included) to +range (excluded), and the
/// seconds between departures.
struct AnimationCurveForMultiItem {
    int rangeInX = 0;
    int rangeInY = 0;
    float intervalInTime = 0.06f;
    VELMORA_FIELDS(rangeInX, rangeInY, intervalInTime)
};

struct AnimationCurveForRotation {
    float angleInDegree = 0;
    bool isClockwise = false;
    Curve curve;
    VELMORA_FIELDS(angleInDegree, isClockwise, curve)
};

/// The curve library: named curves that designers tune in the "CommonAniCurve" template rather than in tables, for
/// the UI animation rows, the card table and the fly-to-bar records. It is made from its template at launch and kept
/// across scenes; until then `Instance` logs that it was asked too early and starts the load.
class CommonAniCurve : public Component {
public:
    Curve zoomInCurve, zoomOutCurve, fadeInCurve, fadeOutCurve, inOutCurve;
    std::vector<AnimationCurveInfo> uiCurveLib;
    std::vector<AnimationCurveInfo> inGameCurveLib;
    std::vector<AnimationCurveForFlyItem> flyItemCurveLib;
    AnimationCurveForMultiItem flyMultiItemsCoin;
    AnimationCurveForRotation flyStarRotationData;
    VELMORA_FIELDS(zoomInCurve, zoomOutCurve, fadeInCurve, fadeOutCurve, inOutCurve, uiCurveLib, inGameCurveLib,
                   flyItemCurveLib, flyMultiItemsCoin, flyStarRotationData)

    /// Null, with an error and a load started, before the template has arrived.
    static CommonAniCurve* Instance();
    /// Null, quietly, before the template has arrived.
    static CommonAniCurve* InstanceIfLoaded();
    static void CreateInstance();

    /// The first curve of that key; a fresh straight line when there is none.
    Curve GetUIAnimationCurve(std::string_view key) const;
    Curve GetInGameAnimationCurve(std::string_view key) const;
    /// The first record of that name; without one, an error and the first record (null for an empty list).
    const AnimationCurveForFlyItem* GetFlyItemCurveDataByName(std::string_view keyName) const;
    const AnimationCurveForMultiItem& GetFlyCurveForMultiItemCoin() const { return flyMultiItemsCoin; }
    const AnimationCurveForRotation& GetFlyStarCurveForRotation() const { return flyStarRotationData; }
    static Curve GetDefaultCurve();

protected:
    void OnCreate() override;
};

} // namespace Velmora
