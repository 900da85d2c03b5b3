/*
 * Works out how many album cards fit across a width, and builds and fills the rows to match. Init
 * must come before UpdateDate, which goes through the cards Init gathered.
 */
#include "aquarium/views/AlbumFishItemUICtrl.h"

#include <algorithm>
#include <cmath>

#include "aquarium/views/AlbumFishItemUI.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Node.h"
#include "utils/ToolMath.h"

namespace Velmora {

// A width of 960 holds 4 gaps of 232, so the padding is (960 - 888) / 4 = 18 and 5 cards stand 240
// apart from -480 to 480. A width of 0 still gives one gap, with both cards at 0.
AlbumRowLayout AlbumRowLayout::For(float areaWidth) {
    AlbumRowLayout layout;
    const int gaps = std::max(1, ToolMath::GetIntToFloor(areaWidth / kLeastGap));
    layout.padding = (areaWidth - static_cast<float>(gaps) * kEntryWidth) / static_cast<float>(gaps);
    layout.startX = -areaWidth / 2;
    layout.count = gaps + 1;
    return layout;
}

void AlbumFishItemUICtrl::Init(const AlbumRowLayout& layout, Action<bool> detailClosed) {
    isInit = true;
    items.clear();
    for (Node* child : GetNode().Children()) {
        if (auto* item = child->GetComponent<AlbumFishItemUI>()) {
            items.push_back(item);
        }
    }
    while (static_cast<int>(items.size()) < layout.count) {
        Node* made = Assets::Instantiate("album/AlbumFishItemUI", &GetNode());
        AlbumFishItemUI* item = made ? made->GetComponent<AlbumFishItemUI>() : nullptr;
        if (!item) {
            break;
        }
        made->SetName("Item" + std::to_string(items.size()));
        items.push_back(item);
    }
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        Node& node = items[i]->GetNode();
        node.SetAnchoredPosition({layout.EntryX(i), node.AnchoredPosition().y});
        items[i]->Init(detailClosed);
        // A row made for a wider layout keeps its spare cards hidden.
        node.SetActive(i < layout.count);
    }
    // The minimum matters when a card could not be made: growing to the count would fill the list
    // with null cards.
    items.resize(std::min<size_t>(items.size(), static_cast<size_t>(layout.count)));
}

void AlbumFishItemUICtrl::UpdateDate(std::span<const AlbumMainDialogData> row) {
    for (size_t i = 0; i < items.size(); ++i) {
        const bool shown = i < row.size();
        items[i]->GetNode().SetActive(shown);
        if (shown) {
            items[i]->UpdateDate(row[i]);
        } else {
            // Gives the hidden card's fish back to the pool.
            items[i]->Clear();
        }
    }
}

void AlbumFishItemUICtrl::Clear() {
    for (AlbumFishItemUI* item : items) {
        item->Clear();
    }
}

VELMORA_COMPONENT(AlbumFishItemUICtrl);

} // namespace Velmora
