/*
 * Keeps a per-run registry of layout controllers and runs them in the layout phase, or at once for
 * one subtree through Rebuild. Controllers register when enabled; a pass drops the dead ones,
 * sorts the active ones and calls ApplyLayout on each. The size functions serve those controllers:
 * SizesOf asks a node's group to compute, which in turn asks about its children, so a parent
 * learns their needs before they are laid out.
 */
#include "engine/ui/Layout.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/scene/FrameLoop.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/SafeArea.h"

namespace Velmora {
namespace {

struct LayoutRegistry {
    LayoutRegistry() {
        FrameLoop::Get().On(Phase::Layout, [] { RunPass(nullptr, false); });
    }

    static void RunPass(const Node* within, bool force);

    std::vector<Handle<LayoutController>> controllers;
};

int Depth(const Node& node) {
    int depth = 0;
    for (const Node* each = node.Parent(); each; each = each->Parent()) {
        ++depth;
    }
    return depth;
}

void LayoutRegistry::RunPass(const Node* within, bool force) {
    // Working out the draw order sizes the top-level canvases to the screen, and every layout starts from those.
    DrawOrder::Current();
    LayoutRegistry& registry = PerRun<LayoutRegistry>();
    std::erase_if(registry.controllers, [](const Handle<LayoutController>& each) { return !each; });
    struct Step {
        int depth;
        int rank;
        Handle<LayoutController> controller;
    };
    // The pass walks its own list, so a controller that registers while another is being applied
    // does not disturb the loop; it waits for the next pass.
    std::vector<Step> steps;
    for (const Handle<LayoutController>& each : registry.controllers) {
        if (each->IsActiveAndEnabled() && (!within || each->GetNode().IsInside(*within))) {
            steps.push_back({Depth(each->GetNode()), each->LayoutRank(), each});
        }
    }
    // A parent must settle a child's size before the child arranges its own children, hence depth
    // first, then rank. Equal steps keep their order of registration.
    std::ranges::stable_sort(
        steps, [](const Step& a, const Step& b) { return a.depth != b.depth ? a.depth < b.depth : a.rank < b.rank; });
    for (const Step& step : steps) {
        // Checked again because an earlier step may have disabled or destroyed this controller.
        if (step.controller && step.controller->IsActiveAndEnabled()) {
            RunGuarded([&] { step.controller->ApplyLayout(force); });
        }
    }
}

} // namespace

// Runs at each enabling, and disabling does not remove the entry, hence the search for a
// duplicate. An override must call this, or the pass will not see the controller.
void LayoutController::OnEnable() {
    auto& controllers = PerRun<LayoutRegistry>().controllers;
    if (std::ranges::none_of(controllers,
                             [this](const Handle<LayoutController>& each) { return each.Get() == this; })) {
        controllers.emplace_back(this);
    }
}

namespace Layout {

LayoutSizes SizesOf(const Node& node, int axis) {
    LayoutSizes sizes;
    if (const LayoutGroup* group = node.GetComponent<LayoutGroup>(); group && group->IsActiveAndEnabled()) {
        sizes = group->Compute(axis);
    } else {
        for (const Graphic* graphic : node.GetComponents<Graphic>()) {
            if (graphic->IsActiveAndEnabled()) {
                // Sizes start at 0, so a graphic's negative "none" never wins; of several graphics
                // the largest counts.
                sizes.preferred = std::max(sizes.preferred, graphic->PreferredSize()[axis]);
            }
        }
    }
    if (const LayoutElement* element = node.GetComponent<LayoutElement>(); element && element->IsEnabled()) {
        const float min = axis == 0 ? element->minWidth : element->minHeight;
        const float preferred = axis == 0 ? element->preferredWidth : element->preferredHeight;
        const float flexible = axis == 0 ? element->flexibleWidth : element->flexibleHeight;
        sizes.min = min >= 0 ? min : sizes.min;
        sizes.preferred = preferred >= 0 ? preferred : sizes.preferred;
        sizes.flexible = flexible >= 0 ? flexible : sizes.flexible;
    }
    // Keeps preferred from falling below min: a minWidth of 80 over a text 50 wide gives a
    // preferred width of 80.
    sizes.preferred = std::max(sizes.preferred, sizes.min);
    return sizes;
}

// A parent is arranged before its child's fitter runs, so the node's stored size could still be
// the one from the previous pass.
float CurrentSize(const Node& node, int axis) {
    if (const ContentSizeFitter* fitter = node.GetComponent<ContentSizeFitter>();
        fitter && fitter->IsActiveAndEnabled()) {
        const FitMode mode = axis == 0 ? fitter->horizontalFit : fitter->verticalFit;
        if (mode != FitMode::Unconstrained) {
            const LayoutSizes sizes = SizesOf(node, axis);
            return mode == FitMode::MinSize ? sizes.min : sizes.preferred;
        }
    }
    return node.Size()[axis];
}

bool TakesPart(const Node& node) {
    if (!node.IsActiveSelf()) {
        return false;
    }
    const LayoutElement* element = node.GetComponent<LayoutElement>();
    return !element || !element->IsEnabled() || !element->ignoreLayout;
}

void Rebuild(Node& node) {
    LayoutRegistry::RunPass(&node, true);
}

} // namespace Layout

VELMORA_COMPONENT(LayoutElement);

} // namespace Velmora
