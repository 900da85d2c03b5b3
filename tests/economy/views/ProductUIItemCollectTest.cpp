#include "economy/views/ProductUIItemCollect.h"

#include <gtest/gtest.h>

#include "engine/text/Label.h"
#include "engine/ui/UiFixture.h"

namespace Velmora {
namespace {

class ProductUIItemCollectTest : public UiTest {
protected:
    ProductUIItemCollectTest() {
        row = Node::Create("Row", canvas)->AddComponent<ProductUIItemCollect>();
        for (Handle<ProductUIItem>* slot : Slots()) {
            Node* node = Node::Create("Slot", &row->GetNode());
            node->SetAnchoredPosition({0, 10});
            auto* item = node->AddComponent<ProductUIItem>();
            item->itemCount = Node::Create("Count", node)->AddComponent<Label>();
            *slot = item;
        }
    }

    std::vector<Handle<ProductUIItem>*> Slots() {
        return {&row->coinItem,  &row->diamondItem, &row->shuffleItem,
                &row->noadsItem, &row->letterItem,  &row->cardItem};
    }

    static bool Shown(const Handle<ProductUIItem>& slot) { return slot->GetNode().IsActiveSelf(); }

    ProductUIItemCollect* row = nullptr;
};

// Coins, diamonds, no-ads and the magic stick each fill their own slot with the count; an empty reward and any other
// item fill none, and a second fill hides what the first showed.
TEST_F(ProductUIItemCollectTest, EachKnownRewardFillsItsSlotAndTheRestStayHidden) {
    row->RefreshItems({{ItemConst::GoldID, 1200}, {ItemConst::Hint, 4}, {}, {ItemConst::MagicStick, 3}}, 0);
    EXPECT_TRUE(Shown(row->coinItem));
    EXPECT_EQ(row->coinItem->itemCount->text, "1200");
    EXPECT_TRUE(Shown(row->cardItem));
    EXPECT_EQ(row->cardItem->itemCount->text, "3");
    for (const Handle<ProductUIItem>* hidden :
         {&row->diamondItem, &row->shuffleItem, &row->noadsItem, &row->letterItem}) {
        EXPECT_FALSE(Shown(*hidden));
    }

    row->RefreshItems({{ItemConst::Diamond, 30}, {ItemConst::NoAds, 1}}, 0);
    EXPECT_FALSE(Shown(row->coinItem));
    EXPECT_FALSE(Shown(row->cardItem));
    EXPECT_EQ(row->diamondItem->itemCount->text, "30");
    EXPECT_TRUE(Shown(row->noadsItem));
}

// A row offset lowers only the last two slots, by the offset each time; no offset leaves every slot where it was.
TEST_F(ProductUIItemCollectTest, AnOffsetLowersOnlyTheLastTwoSlots) {
    row->RefreshItems({}, 0);
    row->RefreshItems({}, 0.000001f);
    for (Handle<ProductUIItem>* slot : Slots()) {
        EXPECT_EQ((*slot)->GetNode().AnchoredPosition(), Vec2(0, 10));
    }
    row->RefreshItems({}, 20);
    EXPECT_EQ(row->letterItem->GetNode().AnchoredPosition(), Vec2(0, -10));
    EXPECT_EQ(row->cardItem->GetNode().AnchoredPosition(), Vec2(0, -10));
    EXPECT_EQ(row->coinItem->GetNode().AnchoredPosition(), Vec2(0, 10));
    EXPECT_EQ(row->noadsItem->GetNode().AnchoredPosition(), Vec2(0, 10));
}

} // namespace
} // namespace Velmora
