/*
 * Lifts a marked control above the guide's mask and puts it back afterwards. On first enable the
 * marker records the sorting orders and input flags of its canvases, then registers so that the
 * overlay can find it by id. PutSelfInNewParent raises those canvases from a base order, and
 * PutSelfBackToOriginal restores the recorded values. `lifted` ties the two together: putting back
 * does nothing without a lift before it.
 */
#include "tools/views/guide/GuideReorderItem.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "tools/views/guide/GuideItemMgr.h"

namespace Velmora {

void GuideReorderItem::OnEnable() {
    if (registered) {
        return;
    }
    registered = true;
    // Captured before registering, so that whoever finds the marker in the registry can lift it
    // with the values for putting it back already known. It happens once; later changes to the
    // orders are not recorded.
    Capture();
    GuideItemMgr::Instance().RegisterReOrderItem(this);
}

void GuideReorderItem::OnDestroy() {
    if (registered) {
        registered = false;
        GuideItemMgr::Instance().UnregisterPanelPositionItem(this);
    }
}

void GuideReorderItem::Capture() {
    originalParent = Handle<Node>(GetNode().Parent());
    // A control bound to its window's actions by name must stay under that window, so it is lifted by a canvas of
    // its own, which draws with its window until a step raises it.
    if (!showCanvas) {
        auto* own = GetNode().AddComponent<Canvas>();
        own->overrideSorting = false;
        showCanvas = Handle<Canvas>(own);
        madeCanvas = true;
    }
    if (showCanvas) {
        canvasOrder = showCanvas->sortingOrder;
        canvasInput = showCanvas->receivesInput;
    }
    // These lists run parallel to `subCanvas` and `subParticles`. A missing canvas still gets a
    // placeholder, or the entries after it would be restored with a neighbour's values.
    subOrders.clear();
    subInputs.clear();
    for (const Handle<Canvas>& canvas : subCanvas) {
        subOrders.push_back(canvas ? canvas->sortingOrder : 0);
        subInputs.push_back(canvas ? canvas->receivesInput : true);
    }
    particleOrders.clear();
    for (const Handle<ParticleSystem>& particles : subParticles) {
        const Canvas* canvas = particles ? particles->GetNode().GetComponent<Canvas>() : nullptr;
        particleOrders.push_back(canvas ? canvas->sortingOrder : 0);
    }
}

namespace {

void SetParticleOrder(const Handle<ParticleSystem>& particles, int order) {
    if (Canvas* canvas = particles ? particles->GetNode().GetComponent<Canvas>() : nullptr) {
        canvas->sortingOrder = order;
    }
}

} // namespace

void GuideReorderItem::Mark(Node& node, int id) {
    // A node keeps a single marker: an existing one only changes its id, and its captured values
    // and place in the registry stay.
    if (GuideReorderItem* marker = node.GetComponent<GuideReorderItem>()) {
        marker->itemID = id;
        return;
    }
    // Filled in before it is added: the marker registers, and captures its canvas, as soon as it is enabled.
    auto marker = std::make_unique<GuideReorderItem>();
    marker->itemID = id;
    marker->showCanvas = node.GetComponent<Canvas>();
    node.AddComponent(std::move(marker));
}

Node* GuideReorderItem::GetItemTransform() {
    return targetPos ? targetPos.Get() : &GetNode();
}

Vec2 GuideReorderItem::AimPoint() {
    // The centre of the rectangle is used rather than the node's position, so the aim does not
    // depend on where the pivot lies.
    return GetItemTransform()->WorldRect().Center();
}

void GuideReorderItem::PutSelfInNewParent(Node* newParent, bool clickEnabled, int baseSortingOrder,
                                          int offsetSortingOrder) {
    // With a base of 500 and an offset of 2, the control's own canvas gets 503. A sub-canvas
    // captured at order 3 gets 502 + 3 + 1 = 506, so the layering inside the control is kept.
    const int base = baseSortingOrder + offsetSortingOrder;
    if (showCanvas) {
        showCanvas->overrideSorting = true;
        showCanvas->sortingOrder = base + 1;
        showCanvas->receivesInput = clickEnabled;
    } else if (newParent) {
        // A second lift without a put-back between must not record the overlay's layer as the
        // original parent.
        if (!lifted) {
            originalParent = Handle<Node>(GetNode().Parent());
            originalSiblingIndex = GetNode().SiblingIndex();
            originalScale = GetNode().Scale();
        }
        GetNode().SetParent(newParent, Keep::WorldPose);
    }
    for (std::size_t i = 0; i < subCanvas.size(); ++i) {
        if (Canvas* canvas = subCanvas[i].Get()) {
            // An entry added to `subCanvas` after the capture has no recorded order and counts as
            // 0.
            canvas->sortingOrder = base + (i < subOrders.size() ? subOrders[i] : 0) + 1;
            canvas->receivesInput = clickEnabled;
        }
    }
    for (std::size_t i = 0; i < subParticles.size(); ++i) {
        SetParticleOrder(subParticles[i], base + (i < particleOrders.size() ? particleOrders[i] : 0));
    }
    lifted = true;
}

void GuideReorderItem::PutSelfBackToOriginal() {
    if (!lifted) {
        return;
    }
    lifted = false;
    if (showCanvas) {
        showCanvas->sortingOrder = canvasOrder;
        showCanvas->receivesInput = canvasInput;
        // A canvas made by Capture goes back to drawing with its window, as it did before the
        // lift.
        showCanvas->overrideSorting = !madeCanvas && showCanvas->overrideSorting;
    } else if (originalParent) {
        // The parent comes first, because the sibling index counts among that parent's children.
        // The recorded scale is set last, over whatever keeping the world pose produced.
        GetNode().SetParent(originalParent.Get(), Keep::WorldPose);
        GetNode().SetSiblingIndex(originalSiblingIndex);
        GetNode().SetScale(originalScale);
    }
    for (std::size_t i = 0; i < subCanvas.size(); ++i) {
        if (Canvas* canvas = subCanvas[i].Get()) {
            canvas->sortingOrder = i < subOrders.size() ? subOrders[i] : 0;
            canvas->receivesInput = i < subInputs.size() ? subInputs[i] : true;
        }
    }
    for (std::size_t i = 0; i < subParticles.size(); ++i) {
        SetParticleOrder(subParticles[i], i < particleOrders.size() ? particleOrders[i] : 0);
    }
    // A card carries the marker only while a step shows it.
    std::string name = GetNode().Name();
    // Lowercasing makes the match ignore case, so "GameCardItem(3)" counts as a card. The unsigned
    // char parameter matters because tolower is undefined for negative values.
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (name.find("gamecarditem") != std::string::npos) {
        // Unregisters at once and clears `registered`, so a later OnDestroy does nothing.
        // RemoveFromNode comes last, since no member may be touched once the marker is gone.
        OnDestroy();
        RemoveFromNode();
    }
}

VELMORA_COMPONENT(GuideReorderItem);

} // namespace Velmora
