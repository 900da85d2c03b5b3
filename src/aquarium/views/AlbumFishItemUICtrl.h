#pragma once

#include <span>
#include <vector>

#include "aquarium/logic/AquariumController.h"
#include "engine/scene/Component.h"

namespace Velmora {

class AlbumFishItemUI;

/// Where the album's cards stand in a row, from the width of the entry area (the span from the first card's centre
/// to the last's): as many gaps of at least a card and a margin as fit, a card at each end of every gap, so a row
/// holds one card more than it has gaps and fills the area from edge to edge. Never fewer than one gap.
struct AlbumRowLayout {
    static constexpr float kEntryWidth = 222;
    static constexpr float kLeastGap = 232;

    int count = 2;
    float startX = 0;
    float padding = 0;

    static AlbumRowLayout For(float areaWidth);
    float EntryX(int index) const { return startX + static_cast<float>(index) * (kEntryWidth + padding); }
};

/// One row of the album's recycled list: `count` cards side by side, the row's own cards first and copies of the
/// card template after them, placed by the window's row layout. The window initialises a row once and fills it with
/// a row of entries each time the list shows it there; cards past the row's entries hide.
class AlbumFishItemUICtrl : public Component {
public:
    void Init(const AlbumRowLayout& layout, Action<bool> detailClosed);
    bool IsInit() const { return isInit; }
    void UpdateDate(std::span<const AlbumMainDialogData> row);
    /// The row's cards, shown or hidden, left to right.
    const std::vector<AlbumFishItemUI*>& Items() const { return items; }
    void Clear();

private:
    std::vector<AlbumFishItemUI*> items;
    bool isInit = false;
};

} // namespace Velmora
