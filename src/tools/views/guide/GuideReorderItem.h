#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Velmora {

class Canvas;
class ParticleSystem;

/// What a guide step can lift above its mask.
class IGuideReOrder {
public:
    virtual ~IGuideReOrder() = default;
    virtual int GetItemID() const = 0;
    virtual Node* GetItemTransform() = 0;
    virtual void PutSelfInNewParent(Node* newParent, bool clickEnabled, int baseSortingOrder,
                                    int offsetSortingOrder) = 0;
    virtual void PutSelfBackToOriginal() = 0;
};

/// Marks a control that a guide step can lift above the mask. Lifting a control with its own canvas raises that
/// canvas's order and sets whether it takes taps, leaving it in place; any other control moves under the overlay's
/// layer, keeping where it stands on screen, and comes back to its parent when put back. `targetPos`, when set, is
/// where the hand and the arrow point instead of the control itself.
class GuideReorderItem : public Component, public IGuideReOrder {
public:
    int itemID = 0;
    Handle<Canvas> showCanvas;
    std::vector<Handle<Canvas>> subCanvas;
    /// Effects inside the control; each draws in the order of a canvas on its own node, which a lift raises with it.
    std::vector<Handle<ParticleSystem>> subParticles;
    Handle<Node> targetPos;
    VELMORA_FIELDS(itemID, showCanvas, subCanvas, subParticles, targetPos)

    /// Gives `node` a marker for the item `id`, holding the node's own canvas, or re-labels the one it has.
    static void Mark(Node& node, int id);

    int GetItemID() const override { return itemID; }
    /// What the hand and the arrow aim at.
    Node* GetItemTransform() override;
    /// The middle of what the hand and the arrow aim at, on screen.
    Vec2 AimPoint();
    void PutSelfInNewParent(Node* newParent, bool clickEnabled, int baseSortingOrder, int offsetSortingOrder) override;
    void PutSelfBackToOriginal() override;
    bool IsLifted() const { return lifted; }

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Capture();

    bool registered = false;
    bool madeCanvas = false;
    bool lifted = false;
    Handle<Node> originalParent;
    int originalSiblingIndex = 0;
    Vec2 originalScale{1};
    int canvasOrder = 0;
    bool canvasInput = true;
    std::vector<int> subOrders;
    std::vector<bool> subInputs;
    std::vector<int> particleOrders;
};

} // namespace Velmora
