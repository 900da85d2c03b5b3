/*
 * Places the children of rows, columns and grids. Compute tells the layout above what a group asks
 * for; Arrange works out a Placement for each member, measured from the group's top left corner
 * downwards; ApplyLayout turns those into anchored positions and writes the ones that differ from
 * `written`. Both Compute and Arrange take their children from Members, so they agree on who
 * counts. Linear layouts handle width and height with the same code through axis indices, 0 for x
 * and 1 for y.
 */
#include "engine/ui/LayoutGroup.h"

#include <cmath>

namespace Velmora {
namespace {

float Sum(const std::vector<float>& values) {
    float total = 0;
    for (const float value : values) {
        total += value;
    }
    return total;
}

} // namespace

std::vector<Node*> LayoutGroup::Members() const {
    std::vector<Node*> members;
    for (Node* child : GetNode().Children()) {
        if (Layout::TakesPart(*child)) {
            members.push_back(child);
        }
    }
    return members;
}

Vec2 LayoutGroup::AlignmentFraction() const {
    const int index = static_cast<int>(childAlignment);
    // Relies on the alignments being numbered row by row, three to a row: index 5 gives (1, 0.5),
    // the right edge at middle height.
    return {(index % 3) * 0.5f, (index / 3) * 0.5f};
}

void LayoutGroup::ApplyLayout(bool force) {
    if (force) {
        written.clear();
    }
    for (const Placement& placement : Arrange()) {
        Node& child = *placement.child;
        const Vec2 pivot = child.Pivot();
        // Moves from the top left corner to the pivot and flips y, which points up for anchored
        // positions. A top left of (10, 20), a size of (100, 40) and a centred pivot give (60,
        // -40).
        const Vec2 position{placement.topLeft.x + placement.size.x * pivot.x,
                            -(placement.topLeft.y + placement.size.y * (1 - pivot.y))};
        const std::pair<Vec2, Vec2> wanted{position, placement.size};
        auto [entry, added] = written.try_emplace(child.InstanceId(), wanted);
        if (!added && entry->second == wanted) {
            continue;
        }
        entry->second = wanted;
        // With both anchors on the parent's top left corner, the size delta is the whole size and
        // the position is measured from that corner.
        child.SetAnchors({0, 1}, {0, 1});
        child.SetSizeDelta(placement.size);
        child.SetAnchoredPosition(position);
    }
    // Forgets children that no longer exist, so the map does not grow as children come and go.
    std::erase_if(written, [](const auto& entry) { return !entry.first.Exists(); });
}

LayoutSizes LinearLayout::ChildSizes(const Node& child, int axis) const {
    LayoutSizes sizes = Layout::SizesOf(child, axis);
    // A child whose size the layout does not control cannot shrink, so its minimum and preferred
    // sizes are both the size it has.
    if (!Controls(axis)) {
        sizes.min = sizes.preferred = Layout::CurrentSize(child, axis);
    }
    if (Expands(axis)) {
        sizes.flexible = std::max(sizes.flexible, 1.0f);
    }
    return sizes;
}

// Adds the members up along the main axis and takes the largest across it. Children preferring 50
// and 70, with spacing 10 and padding 20 in total, ask for 150 along and 90 across. Without
// members only the padding remains.
LayoutSizes LinearLayout::Compute(int axis) const {
    const std::vector<Node*> members = Members();
    const float pad = PaddingSize()[axis];
    LayoutSizes total{pad, pad, 0};
    for (const Node* child : members) {
        const LayoutSizes sizes = ChildSizes(*child, axis);
        if (axis == mainAxis) {
            total.min += sizes.min;
            total.preferred += sizes.preferred;
            total.flexible += sizes.flexible;
        } else {
            total.min = std::max(total.min, sizes.min + pad);
            total.preferred = std::max(total.preferred, sizes.preferred + pad);
            total.flexible = std::max(total.flexible, sizes.flexible);
        }
    }
    if (axis == mainAxis && members.size() > 1) {
        const float gaps = spacing * static_cast<float>(members.size() - 1);
        total.min += gaps;
        total.preferred += gaps;
    }
    return total;
}

std::vector<LayoutGroup::Placement> LinearLayout::Arrange() const {
    std::vector<Node*> members = Members();
    if (reverseArrangement) {
        std::ranges::reverse(members);
    }
    const int along = mainAxis;
    const int across = 1 - mainAxis;
    const Vec2 inner = GetNode().Size() - PaddingSize();
    const Vec2 start{padding.left, padding.top};
    const Vec2 align = AlignmentFraction();
    const size_t count = members.size();

    std::vector<LayoutSizes> sizes(count);
    std::vector<float> extent(count);
    std::vector<float> cell(count);
    float minTotal = 0;
    float preferredTotal = 0;
    float flexibleTotal = 0;
    for (size_t index = 0; index < count; ++index) {
        sizes[index] = ChildSizes(*members[index], along);
        minTotal += sizes[index].min;
        preferredTotal += sizes[index].preferred;
        flexibleTotal += sizes[index].flexible;
    }
    const float gaps = count > 1 ? spacing * static_cast<float>(count - 1) : 0;
    const float room = inner[along] - gaps;
    const float spare = std::max(0.0f, room - preferredTotal);
    // When room is short, every child moves from preferred towards min by the same fraction: with
    // totals of 60 and 100 and room for 80, a child with 20 and 40 gets 30.
    const float shrink = room < preferredTotal ? InverseLerp(minTotal, preferredTotal, room) : 1;
    for (size_t index = 0; index < count; ++index) {
        const LayoutSizes& each = sizes[index];
        // Room beyond the preferred sizes is split by weight: 60 spare over weights 1 and 2 gives
        // 20 and 40.
        const float share = flexibleTotal > 0 ? spare * each.flexible / flexibleTotal : 0;
        if (Controls(along)) {
            extent[index] = Lerp(each.min, each.preferred, shrink) + share;
            cell[index] = extent[index];
        } else {
            // An uncontrolled child keeps its size; its share only widens the cell it is aligned
            // in.
            extent[index] = each.preferred;
            cell[index] = each.preferred + share;
        }
    }
    const float used = Sum(cell) + gaps;
    // Only leftover room moves the start, so content that is too long begins at the padding and
    // runs over the far end.
    float position = start[along] + std::max(0.0f, inner[along] - used) * align[along];

    std::vector<Placement> placements;
    for (size_t index = 0; index < count; ++index) {
        Node& child = *members[index];
        const LayoutSizes crossSizes = ChildSizes(child, across);
        float crossExtent = Layout::CurrentSize(child, across);
        if (Controls(across)) {
            // A flexible child fills the group; another takes the room there is within its own
            // limits. The clamp needs min not above preferred, which SizesOf ensures.
            crossExtent = crossSizes.flexible > 0 ? std::max(crossSizes.min, inner[across])
                                                  : std::clamp(inner[across], crossSizes.min, crossSizes.preferred);
        }
        Vec2 topLeft;
        Vec2 size;
        topLeft[along] = position + (cell[index] - extent[index]) * align[along];
        size[along] = extent[index];
        // There is no floor at zero here, so a centred child larger than the group sticks out
        // equally on both sides.
        topLeft[across] = start[across] + (inner[across] - crossExtent) * align[across];
        size[across] = crossExtent;
        placements.push_back({&child, topLeft, size});
        position += cell[index] + spacing;
    }
    return placements;
}

// Both counts are at least 1 whenever there are members, which the divisions in Arrange depend on.
Vec2Int GridLayout::GridSize() const {
    const int count = static_cast<int>(Members().size());
    if (count == 0) {
        return {0, 0};
    }
    const int fixed = std::max(1, constraintCount);
    int columns = 1;
    int rows = 1;
    if (constraint == GridConstraint::FixedColumnCount) {
        columns = std::min(fixed, count);
        // Rounds up, so a partly filled line counts: 7 children in 3 columns need 3 rows.
        rows = (count + fixed - 1) / fixed;
    } else if (constraint == GridConstraint::FixedRowCount) {
        rows = std::min(fixed, count);
        columns = (count + fixed - 1) / fixed;
    } else {
        const Vec2 inner = GetNode().Size() - PaddingSize();
        const auto fits = [&](int axis) {
            // One spacing is added because n cells have only n - 1 gaps: an inner width of 320
            // with cells of 100 and gaps of 10 gives 330 / 110 = 3. The small addition keeps an
            // exact fit from being rounded down.
            return std::max(1, static_cast<int>(std::floor((inner[axis] + spacing[axis] + 0.001f) /
                                                           (cellSize[axis] + spacing[axis]))));
        };
        if (startAxis == GridAxis::Horizontal) {
            columns = std::min(fits(0), count);
            rows = (count + columns - 1) / columns;
        } else {
            rows = std::min(fits(1), count);
            columns = (count + rows - 1) / rows;
        }
    }
    return {columns, rows};
}

// With a flexible constraint the counts come from the node's current size, so a grid filled row by
// row asks for a height that follows the width it has now.
LayoutSizes GridLayout::Compute(int axis) const {
    const Vec2Int grid = GridSize();
    const int cells = grid[axis];
    const float pad = PaddingSize()[axis];
    const float preferred = pad + cells * cellSize[axis] + std::max(0, cells - 1) * spacing[axis];
    if (constraint == GridConstraint::Flexible && axis == (startAxis == GridAxis::Horizontal ? 0 : 1)) {
        // As narrow as one cell, and otherwise as wide as the node lets it be.
        return {pad + cellSize[axis], preferred, 0};
    }
    return {preferred, preferred, 0};
}

std::vector<LayoutGroup::Placement> GridLayout::Arrange() const {
    const std::vector<Node*> members = Members();
    const Vec2Int grid = GridSize();
    const Vec2 inner = GetNode().Size() - PaddingSize();
    const Vec2 used{grid.x * cellSize.x + std::max(0, grid.x - 1) * spacing.x,
                    grid.y * cellSize.y + std::max(0, grid.y - 1) * spacing.y};
    // The block of cells is aligned as a whole, and one too large for the group starts at the
    // padding.
    const Vec2 origin = Vec2{padding.left, padding.top} + glm::max(Vec2(0), inner - used) * AlignmentFraction();
    const bool fromRight = startCorner == GridCorner::UpperRight || startCorner == GridCorner::LowerRight;
    const bool fromBottom = startCorner == GridCorner::LowerLeft || startCorner == GridCorner::LowerRight;

    std::vector<Placement> placements;
    for (size_t index = 0; index < members.size(); ++index) {
        const int at = static_cast<int>(index);
        // In a grid of 3 columns and 2 rows, child 4 lands in column 1, row 1 when filled by rows,
        // and in column 2, row 0 when filled by columns.
        int column = startAxis == GridAxis::Horizontal ? at % grid.x : at / grid.y;
        int row = startAxis == GridAxis::Horizontal ? at / grid.x : at % grid.y;
        if (fromRight) {
            // Mirrors the column for a start at the right: column 0 of 3 becomes 2.
            column = grid.x - 1 - column;
        }
        if (fromBottom) {
            row = grid.y - 1 - row;
        }
        const Vec2 topLeft = origin + Vec2(column, row) * (cellSize + spacing);
        placements.push_back({members[index], topLeft, cellSize});
    }
    return placements;
}

VELMORA_COMPONENT(HorizontalLayout);
VELMORA_COMPONENT(VerticalLayout);
VELMORA_COMPONENT(GridLayout);

} // namespace Velmora
