/*
 * Works out the order in which the graphics of the scene are drawn, and which of them take input.
 * DrawOrder::Current has an OrderBuilder walk the node tree, collecting graphics into one layer
 * per sorting canvas, then sorts the layers and joins them into a flat list. That list is kept for
 * the frame and rebuilt once the frame count moves on or Invalidate is called. The walk also sizes
 * outermost canvases to the screen, so a rebuild changes nodes as well as reading them.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/PerRun.h"
#include "engine/render/Screen.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/ui/Graphic.h"

namespace Velmora {
namespace {

struct SortingLayerNames {
    std::vector<std::string> names{"Default"};
};

// A layer's rank is its position in the list. An unknown name ranks as "Default": with Back,
// Default, Front it gets 1. If "Default" is not listed either, it gets 0.
int LayerIndex(std::string_view name) {
    const std::vector<std::string>& names = Canvas::SortingLayers();
    const auto found = std::find(names.begin(), names.end(), name);
    if (found != names.end()) {
        return static_cast<int>(found - names.begin());
    }
    const auto fallback = std::find(names.begin(), names.end(), "Default");
    return fallback == names.end() ? 0 : static_cast<int>(fallback - names.begin());
}

// A disabled canvas counts as none, so in the walk its graphics fall to the enclosing canvas, or
// are left out if there is none.
Canvas* EnabledCanvasOn(const Node& node) {
    Canvas* canvas = node.GetComponent<Canvas>();
    return canvas && canvas->IsEnabled() ? canvas : nullptr;
}

/// Walks the tree once, gathering the graphics of each layer in tree order, then puts the layers in their order.
class OrderBuilder {
public:
    std::vector<DrawOrder::Entry> Build(Node& root) {
        for (Node* top : root.Children()) {
            Walk(*top, State{});
        }
        // Compares camera depth first, then sorting layer, then order. The sort must be stable, so
        // that layers equal in all three stay in tree order.
        std::stable_sort(layers.begin(), layers.end(), [](const Layer& a, const Layer& b) {
            if (a.depth != b.depth) {
                return a.depth < b.depth;
            }
            return a.layer != b.layer ? a.layer < b.layer : a.order < b.order;
        });
        std::vector<DrawOrder::Entry> entries;
        for (Layer& layer : layers) {
            entries.insert(entries.end(), layer.entries.begin(), layer.entries.end());
        }
        return entries;
    }

private:
    struct Layer {
        Camera* camera = nullptr;
        float depth = 0;
        int layer = 0;
        int order = 0;
        std::vector<DrawOrder::Entry> entries;
    };

    // What a node hands down to its children. It is passed by value, so a canvas or group affects
    // its own subtree and not the siblings after it.
    struct State {
        int layerIndex = -1;
        Canvas* canvas = nullptr;
        float alpha = 1;
        bool blocks = true;
    };

    void Walk(Node& node, State state) {
        if (!node.IsActiveSelf()) {
            return;
        }
        if (Canvas* canvas = EnabledCanvasOn(node)) {
            if (!state.canvas) {
                FitToScreen(node);
            }
            // A nested canvas without overrideSorting adds its graphics to the layer it is in, yet
            // still becomes state.canvas, so its own receivesInput decides for them.
            if (!state.canvas || canvas->overrideSorting) {
                Camera* camera = canvas->camera.Get();
                layers.push_back(
                    {camera, camera ? camera->depth : 0, LayerIndex(canvas->sortingLayer), canvas->sortingOrder, {}});
                // An index and not a pointer, because `layers` may reallocate as nested canvases
                // add to it. It holds only until Build sorts the layers.
                state.layerIndex = static_cast<int>(layers.size()) - 1;
            }
            state.canvas = canvas;
        }
        if (const CanvasGroup* group = node.GetComponent<CanvasGroup>(); group && group->IsEnabled()) {
            // Alphas multiply down the tree: 0.5 inside 0.5 gives 0.25, or 0.5 if the inner group
            // ignores its parents.
            state.alpha = group->ignoreParentGroups ? group->alpha : state.alpha * group->alpha;
            state.blocks = (group->ignoreParentGroups || state.blocks) && group->blocksRaycasts;
        }
        if (state.layerIndex >= 0) {
            for (Graphic* graphic : node.GetComponents<Graphic>()) {
                if (graphic->IsActiveAndEnabled()) {
                    const bool takesInput = state.blocks && state.canvas->receivesInput && graphic->raycastTarget;
                    layers[state.layerIndex].entries.push_back(
                        {graphic, state.canvas, layers[state.layerIndex].camera, state.alpha, takesInput});
                }
            }
        }
        for (Node* child : node.Children()) {
            Walk(*child, state);
        }
    }

    static void FitToScreen(Node& node) {
        if (node.Parent()) {
            return;
        }
        node.SetAnchors(Vec2(0.5f), Vec2(0.5f));
        node.SetAnchoredPosition(Vec2(0));
        node.SetSizeDelta(Screen::LayoutSize());
    }

    std::vector<Layer> layers;
};

struct OrderCache {
    std::vector<DrawOrder::Entry> entries;
    bool valid = false;
    std::int64_t frame = -1;
    bool subscribed = false;
};

} // namespace

bool Canvas::IsLayerRoot() const {
    const Node* parent = GetNode().Parent();
    return overrideSorting || !parent || !parent->GetComponentInParents<Canvas>();
}

int Canvas::EffectiveLayer() const {
    if (IsLayerRoot()) {
        return LayerIndex(sortingLayer);
    }
    // Not being a layer root means that IsLayerRoot found both a parent and a canvas above, so
    // neither pointer is null here.
    return GetNode().Parent()->GetComponentInParents<Canvas>()->EffectiveLayer();
}

int Canvas::EffectiveOrder() const {
    if (IsLayerRoot()) {
        return sortingOrder;
    }
    return GetNode().Parent()->GetComponentInParents<Canvas>()->EffectiveOrder();
}

const std::vector<std::string>& Canvas::SortingLayers() {
    return PerRun<SortingLayerNames>().names;
}

void Canvas::SetSortingLayers(std::vector<std::string> names) {
    PerRun<SortingLayerNames>().names = std::move(names);
    // The cached list was sorted by positions in the old list of names.
    DrawOrder::Invalidate();
}

VELMORA_COMPONENT(Canvas);
VELMORA_COMPONENT(CanvasGroup);

namespace DrawOrder {

// The list behind the reference is replaced at the next rebuild, so use it at once. Tree changes
// made after the first call in a frame show only after Invalidate or in the next frame.
const std::vector<Entry>& Current() {
    OrderCache& cache = PerRun<OrderCache>();
    if (!cache.subscribed) {
        cache.subscribed = true;
        // Whatever was destroyed during the frame is freed at its end, so no list may outlive it.
        FrameLoop::Get().On(Phase::EndOfFrame, [] { Invalidate(); });
    }
    if (!cache.valid || cache.frame != Time::FrameCount()) {
        cache.entries = OrderBuilder().Build(Scene::Get().Root());
        cache.valid = true;
        cache.frame = Time::FrameCount();
    }
    return cache.entries;
}

void Invalidate() {
    // Only marks the list as stale, and does not create a cache just to do so.
    if (OrderCache* cache = PerRunIfMade<OrderCache>()) {
        cache->valid = false;
    }
}

} // namespace DrawOrder

} // namespace Velmora
