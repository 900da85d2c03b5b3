/*
 * Fills a product's fixed set of icon slots from its reward list: all are hidden first, then each
 * reward with a matching slot shows its own.
 */
#include "economy/views/ProductUIItemCollect.h"

#include <string>

#include "engine/text/Label.h"
#include "utils/ToolMath.h"

namespace Velmora {

void ProductUIItem::SetCount(int count) {
    if (itemCount) {
        itemCount->SetText(std::to_string(count));
    }
}

void ProductUIItemCollect::RefreshItems(const std::vector<CommonRewardItemData>& rewards, float rowOffset) {
    // Hiding every slot first keeps icons of an earlier product from staying in a reused row.
    for (const Handle<ProductUIItem>& slot : {coinItem, diamondItem, shuffleItem, noadsItem, letterItem, cardItem}) {
        if (slot) {
            slot->GetNode().SetActive(false);
        }
    }
    for (const CommonRewardItemData& reward : rewards) {
        if (reward.IsNull()) {
            continue;
        }
        Handle<ProductUIItem> slot;
        // An item without a case leaves the slot empty and is skipped below. Two rewards of one
        // item share a slot, where the later count replaces the earlier.
        switch (reward.ID) {
        case ItemConst::GoldID: slot = coinItem; break;
        case ItemConst::Diamond: slot = diamondItem; break;
        case ItemConst::NoAds: slot = noadsItem; break;
        case ItemConst::MagicStick: slot = cardItem; break;
        default: break;
        }
        if (slot) {
            slot->GetNode().SetActive(true);
            slot->SetCount(reward.Count);
        }
    }
    if (!ToolMath::floatEquals(rowOffset, 0)) {
        for (const Handle<ProductUIItem>& lowered : {letterItem, cardItem}) {
            if (lowered) {
                const Vec2 at = lowered->GetNode().AnchoredPosition();
                // A slot at y = 10 with an offset of 25 goes to -15; x is kept.
                lowered->GetNode().SetAnchoredPosition({at.x, at.y - rowOffset});
            }
        }
    }
}

VELMORA_COMPONENT(ProductUIItem);
VELMORA_COMPONENT(ProductUIItemCollect);

} // namespace Velmora
