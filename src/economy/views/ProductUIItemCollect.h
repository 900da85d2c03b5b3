#pragma once

#include <vector>

#include "economy/logic/ItemHelper.h"
#include "engine/scene/Component.h"

namespace Velmora {

class Label;

/// One reward icon of a product's row, with its count.
class ProductUIItem : public Component {
public:
    Handle<Label> itemCount;
    VELMORA_FIELDS(itemCount)

    void SetCount(int count);
};

/// The row of reward icons under a product: coins, diamonds, no-ads and the magic stick show with their counts,
/// each in its own slot; the rest stay hidden.
class ProductUIItemCollect : public Component {
public:
    Handle<ProductUIItem> coinItem;
    Handle<ProductUIItem> diamondItem;
    Handle<ProductUIItem> shuffleItem;
    Handle<ProductUIItem> noadsItem;
    Handle<ProductUIItem> letterItem;
    Handle<ProductUIItem> cardItem;
    VELMORA_FIELDS(coinItem, diamondItem, shuffleItem, noadsItem, letterItem, cardItem)

    /// A row offset other than 0 lowers the last two slots by it.
    void RefreshItems(const std::vector<CommonRewardItemData>& rewards, float rowOffset);
};

} // namespace Velmora
