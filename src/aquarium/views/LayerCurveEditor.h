#pragma once

#include "aquarium/views/TrigonometricLineCurves.h"
#include "engine/scene/Component.h"
#include "framework/EventManager.h"

namespace Velmora {

/// The bounds of one depth layer of an aquarium: its lower-left and upper-right corners (the children "LB" and "RT")
/// and the two limit curves between which its fish draw their paths. The paths are as wide as the layer, times the
/// zoom that "fish_scene_scaled" reports.
class LayerCurveEditor : public Component, public IEventObserver {
public:
    Handle<Node> LB;
    Handle<Node> RT;
    TrigonometricLineCurves minCurve;
    TrigonometricLineCurves maxCurve;
    float currentScale = 1;
    VELMORA_FIELDS(minCurve, maxCurve)

    /// Both limit widths become the layer's width in world units now, times the zoom.
    void RecalXRange();

    std::vector<std::string> ListEventInterests() override { return {"fish_scene_scaled"}; }
    void HandleEvent(EventData& e) override;

protected:
    void OnCreate() override;
};

} // namespace Velmora
