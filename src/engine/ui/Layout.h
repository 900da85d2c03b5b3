#pragma once

#include "engine/core/Enum.h"
#include "engine/scene/Component.h"

namespace Velmora {

/// What a node asks of the layout above it along one axis. Flexible is a weight for sharing out spare room.
struct LayoutSizes {
    float min = 0;
    float preferred = 0;
    float flexible = 0;
};

/// Overrides what a node asks of its layout: each value that is not negative replaces the one its content gives.
class LayoutElement : public Component {
public:
    /// Left out of the layout above, which neither places nor counts it.
    bool ignoreLayout = false;
    float minWidth = -1;
    float minHeight = -1;
    float preferredWidth = -1;
    float preferredHeight = -1;
    float flexibleWidth = -1;
    float flexibleHeight = -1;

    VELMORA_FIELDS(ignoreLayout, minWidth, minHeight, preferredWidth, preferredHeight, flexibleWidth, flexibleHeight)
};

/// A component that the layout pass runs: layout groups, size fitters and the safe area. The pass runs once a frame
/// in Phase::Layout, parents before children, and a controller writes only what differs from what it wrote before,
/// so that a tween may move a child until the layout itself changes.
class LayoutController : public Component {
public:
    /// Places what this controller places. `force` writes even what seems unchanged.
    virtual void ApplyLayout(bool force) = 0;
    /// Among controllers on one node, the lower goes first: the safe area, then fitters, then groups.
    virtual int LayoutRank() const = 0;

protected:
    void OnEnable() override;
};

namespace Layout {

/// Along axis 0 (width) or 1 (height): from a layout group on the node, else from its graphics' preferred size, and
/// then from a LayoutElement.
LayoutSizes SizesOf(const Node& node, int axis);
/// The node's size, or the one its fitter is about to give it, for layouts above that do not control its size.
float CurrentSize(const Node& node, int axis);
/// Whether a layout above should place and count the node.
bool TakesPart(const Node& node);
/// Runs the layout of the node and everything below it now, as a window does before it reads sizes.
void Rebuild(Node& node);

} // namespace Layout

} // namespace Velmora
