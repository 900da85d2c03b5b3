#pragma once

#include <map>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/ui/Layout.h"

namespace Velmora {

VELMORA_ENUM(Alignment, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft,
             LowerCenter, LowerRight);

struct Padding {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;

    VELMORA_FIELDS(left, right, top, bottom)
};

/// Places the active children of its node, in sibling order, inside the node's rectangle less the padding. A child
/// with a LayoutElement that ignores layout is left alone. Children are anchored to the top left as they are placed.
class LayoutGroup : public LayoutController {
public:
    Padding padding;
    Alignment childAlignment = Alignment::UpperLeft;

    /// What the group needs along an axis to hold its children, for a fitter or a layout above.
    virtual LayoutSizes Compute(int axis) const = 0;
    void ApplyLayout(bool force) override;
    int LayoutRank() const override { return 2; }

    VELMORA_FIELDS(padding, childAlignment)

protected:
    struct Placement {
        Node* child;
        /// From the top-left corner of the node, y downwards.
        Vec2 topLeft;
        Vec2 size;
    };

    virtual std::vector<Placement> Arrange() const = 0;
    std::vector<Node*> Members() const;
    /// How far along the free room the alignment puts things: 0, 0.5 or 1; y counts from the top.
    Vec2 AlignmentFraction() const;
    Vec2 PaddingSize() const { return {padding.left + padding.right, padding.top + padding.bottom}; }

private:
    std::map<ObjectId, std::pair<Vec2, Vec2>> written;
};

/// A row or a column. Children that the group controls on an axis get their size from their layout sizes, share
/// spare room by their flexible weights, and shrink from preferred towards min when room is short. A child that is
/// not controlled keeps its size; with force-expand, its cell grows instead and the child is aligned in it.
class LinearLayout : public LayoutGroup {
public:
    float spacing = 0;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;
    bool reverseArrangement = false;

    LayoutSizes Compute(int axis) const override;

    VELMORA_FIELDS_AFTER(LayoutGroup, spacing, childControlWidth, childControlHeight, childForceExpandWidth,
                         childForceExpandHeight, reverseArrangement)

protected:
    explicit LinearLayout(int mainAxis) : mainAxis(mainAxis) {}
    std::vector<Placement> Arrange() const override;

private:
    LayoutSizes ChildSizes(const Node& child, int axis) const;
    bool Controls(int axis) const { return axis == 0 ? childControlWidth : childControlHeight; }
    bool Expands(int axis) const { return axis == 0 ? childForceExpandWidth : childForceExpandHeight; }

    int mainAxis;
};

/// Children left to right.
class HorizontalLayout : public LinearLayout {
public:
    HorizontalLayout() : LinearLayout(0) {}
};

/// Children top to bottom.
class VerticalLayout : public LinearLayout {
public:
    VerticalLayout() : LinearLayout(1) {}
};

VELMORA_ENUM(GridCorner, UpperLeft, UpperRight, LowerLeft, LowerRight);
VELMORA_ENUM(GridAxis, Horizontal, Vertical);
VELMORA_ENUM(GridConstraint, Flexible, FixedColumnCount, FixedRowCount);

/// Children in cells of one size, filling rows (or columns) from a corner. With a flexible constraint, as many
/// columns as fit the width.
class GridLayout : public LayoutGroup {
public:
    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    GridCorner startCorner = GridCorner::UpperLeft;
    GridAxis startAxis = GridAxis::Horizontal;
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;

    LayoutSizes Compute(int axis) const override;
    /// Columns and rows for the children there are now.
    Vec2Int GridSize() const;

    VELMORA_FIELDS_AFTER(LayoutGroup, cellSize, spacing, startCorner, startAxis, constraint, constraintCount)

protected:
    std::vector<Placement> Arrange() const override;
};

} // namespace Velmora
