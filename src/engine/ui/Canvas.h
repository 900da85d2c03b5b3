#pragma once

#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/scene/Component.h"

namespace Velmora {

class Graphic;

/// The root of a layer of drawing and hit testing. A top-level canvas, or one that overrides sorting, takes its place
/// in the one global order by (sorting layer, sorting order); anything else draws in tree order within the canvas
/// above it. The same order decides which of two overlapping controls a tap reaches, and particles and skeletons
/// that carry a Canvas of their own sort on the same scale.
///
/// A top-level canvas is sized to the visible layout (see Screen::LayoutSize), centred on the origin.
class Canvas : public Component {
public:
    bool overrideSorting = false;
    /// A name from SortingLayers(); unknown names count as "Default".
    std::string sortingLayer = "Default";
    int sortingOrder = 0;
    /// Off: nothing in this canvas takes taps (its own raycaster switch).
    bool receivesInput = true;
    /// Null draws through Camera::Main().
    Handle<Camera> camera;

    /// Whether it starts a layer of its own in the global order.
    bool IsLayerRoot() const;
    /// The layer and order it draws with: its own, or those of the canvas above.
    int EffectiveLayer() const;
    int EffectiveOrder() const;

    /// The sorting layers from the bottom up, "Default" among them.
    static const std::vector<std::string>& SortingLayers();
    static void SetSortingLayers(std::vector<std::string> names);

    VELMORA_FIELDS(overrideSorting, sortingLayer, sortingOrder, receivesInput, camera)
};

/// Fades everything below its node at once, and can make it ignore taps. An active group at alpha 0 still takes
/// taps unless `blocksRaycasts` is off.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    /// Starts afresh instead of multiplying with the groups above.
    bool ignoreParentGroups = false;

    VELMORA_FIELDS(alpha, interactable, blocksRaycasts, ignoreParentGroups)
};

/// The frame's graphics in drawing order, bottom first, worked out once a frame and shared by the renderer and by hit
/// testing, so what is seen on top is what a tap reaches.
namespace DrawOrder {

/// Valid until the end of the frame; a graphic destroyed since then reads !Exists().
struct Entry {
    Graphic* graphic;
    /// The nearest canvas above the graphic.
    Canvas* canvas;
    /// Null for the UI camera.
    Camera* camera;
    /// Alpha of the canvas groups above.
    float groupAlpha;
    /// Whether the graphic, the groups above (blocksRaycasts) and its canvas let it take taps. Interactable is the
    /// controls' own business.
    bool takesInput;
};

/// Built at most once a frame, and again after Invalidate.
const std::vector<Entry>& Current();
void Invalidate();

} // namespace DrawOrder

} // namespace Velmora
