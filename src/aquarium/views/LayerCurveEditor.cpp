/*
 * Keeps both limit curves of a layer as wide as the distance between its corners, measured once on
 * creation and again at each zoom event.
 */
#include "aquarium/views/LayerCurveEditor.h"

#include <cmath>

#include "aquarium/views/FishBehaviour.h"
#include "framework/Components.h"

namespace Velmora {

void LayerCurveEditor::OnCreate() {
    LB = GetNode().Find("LB");
    RT = GetNode().Find("RT");
    RecalXRange();
    if (EventComponent* events = GameMain::Event()) {
        events->RegisterObserver(this);
    }
}

void LayerCurveEditor::RecalXRange() {
    if (!LB || !RT) {
        return;
    }
    // The absolute value keeps the width positive whichever corner is further right.
    const float width =
        currentScale * std::abs(RT->WorldPosition().x - LB->WorldPosition().x) / FishBehaviour::kLayoutPerWorld;
    minCurve.xRange = width;
    maxCurve.xRange = width;
}

void LayerCurveEditor::HandleEvent(EventData& e) {
    if (const float* zoom = e.BodyAs<float>()) {
        // The zoom replaces the old one and is not multiplied in: 2 followed by 0.5 leaves 0.5.
        currentScale = *zoom;
        RecalXRange();
    }
}

VELMORA_COMPONENT(LayerCurveEditor);

} // namespace Velmora
