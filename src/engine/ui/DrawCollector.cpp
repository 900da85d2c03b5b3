/*
 * Walks the frame's shared draw order once for one camera and lets each visible graphic add its
 * own vertices to the list. The masks open in the list form a stack that mirrors the mask chain of
 * the graphic being drawn, so going on to the next graphic pops and pushes just the difference.
 * When there is a picture for image effects, the whole walk draws between their begin and end.
 */
#include "engine/ui/DrawCollector.h"

#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/render/ImageEffect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/MeshModifier.h"

namespace Velmora {
namespace {

Mask* RunningMaskOn(const Node& node) {
    Mask* mask = node.GetComponent<Mask>();
    return mask && mask->IsActiveAndEnabled() ? mask : nullptr;
}

/// The masks on a node and above it, outermost first, remembered for the length of one walk.
class MaskChains {
public:
    const std::vector<Mask*>& Of(const Node* node) {
        if (!node) {
            return none;
        }
        if (const auto found = chains.find(node); found != chains.end()) {
            return found->second;
        }
        // The parent's chain is copied before this node's own mask is added, so siblings still
        // find the parent's entry unchanged. Returned references outlive later insertions, since
        // an unordered_map does not move its values when it grows.
        std::vector<Mask*> chain = Of(node->Parent());
        if (Mask* mask = RunningMaskOn(*node)) {
            chain.push_back(mask);
        }
        return chains.emplace(node, std::move(chain)).first->second;
    }

private:
    std::unordered_map<const Node*, std::vector<Mask*>> chains;
    const std::vector<Mask*> none{};
};

} // namespace

namespace {
std::uint64_t collections = 0;
} // namespace

std::uint64_t DrawCollector::Collections() {
    return collections;
}

void DrawCollector::Collect(DrawList& list, const Camera& camera, float deltaTime) {
    ++collections;
    // While one of the camera's passes has work, the graphics draw into the camera's picture for the passes.
    const std::vector<ImageEffect*> passes = ImageEffect::On(camera);
    const std::shared_ptr<Texture> picture = ImageEffect::Begin(list, camera, passes);
    const Camera* main = &Camera::Main();
    MaskChains chains;
    std::vector<Mask*> open;
    for (const DrawOrder::Entry& entry : DrawOrder::Current()) {
        if ((entry.camera ? entry.camera : main) != &camera || !entry.graphic->Exists()) {
            continue;
        }
        Graphic& graphic = *entry.graphic;
        const Node& node = graphic.GetNode();
        const float alpha = graphic.color.a * entry.groupAlpha;
        // A graphic is not cut by its own mask, only what lies below it.
        Mask* own = RunningMaskOn(node);
        const bool hidden = alpha <= 0 || (own && !own->showMaskGraphic);
        // Skipped before the mask stack is touched, so a hidden graphic opens no masks.
        if (hidden) {
            continue;
        }
        const std::vector<Mask*>& chain = chains.Of(node.Parent());
        // The length of the outer part that both have in common: with A, B open and a chain of A,
        // C it is 1, so B is popped and C is pushed.
        size_t shared = 0;
        while (shared < open.size() && shared < chain.size() && open[shared] == chain[shared]) {
            ++shared;
        }
        for (; open.size() > shared; open.pop_back()) {
            list.PopMask();
        }
        for (size_t index = shared; index < chain.size(); ++index) {
            Mask* mask = chain[index];
            list.BeginMask();
            RunGuarded([&] { mask->DrawShape(list, mask->GetNode().WorldTransform()); });
            list.EndMaskShape();
            open.push_back(mask);
        }
        DrawContext context{list, node.WorldTransform(), alpha, deltaTime};
        // Marks where this graphic's vertices begin, so that the modifier changes these and none
        // drawn earlier.
        const size_t firstVertex = list.Vertices().size();
        RunGuarded([&] { graphic.Draw(context); });
        const MeshModifier* modifier = node.GetComponent<MeshModifier>();
        if (modifier && modifier->IsActiveAndEnabled()) {
            RunGuarded([&] { modifier->ModifyMesh(list.VerticesFrom(firstVertex), context.alpha); });
        }
    }
    // The masks of the last graphic drawn are still open here.
    for (; !open.empty(); open.pop_back()) {
        list.PopMask();
    }
    if (picture) {
        ImageEffect::End(list, camera, passes, picture);
    }
}

} // namespace Velmora
