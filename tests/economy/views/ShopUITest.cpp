/*
 * Checks how product groups become the rows of the shop list, and that the separate row count
 * agrees with them. Both functions under test are static and take the groups as a map, so no
 * window or node is built. Products are told apart by id alone.
 */
#include "economy/views/ShopUI.h"

#include <tuple>

#include <gtest/gtest.h>

namespace Velmora {
namespace {

// Ids run upwards from firstId, so Products(5, 10) holds 10 to 14; a count of 0 gives an empty
// group.
std::vector<ShopItemData> Products(int count, int firstId) {
    std::vector<ShopItemData> products(count);
    for (int i = 0; i < count; ++i) {
        products[i].productId = firstId + i;
    }
    return products;
}

// Remove-ads rows, a title over each non-empty group, and the repeatable packs two a row, the last row holding the
// odd one alone.
TEST(ShopUI, LaysOutTheGroupsAsRowsWithTheRepeatablePacksTwoARow) {
    const auto rows = ShopUI::BuildRows({{SHOPITEMTYPE::SHOPITEM_ONCE_AD, Products(1, 1)},
                                         {SHOPITEMTYPE::SHOPITEM_ONCE_NORMAL, {}},
                                         {SHOPITEMTYPE::SHOPITEM_REPEAT_NORMAL, Products(5, 10)}});
    // One remove-ads row, one title and three pack rows; the empty one-time group adds not even
    // its title.
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0].templateName, "ShopItem_Once_ADS");
    EXPECT_EQ(rows[1].templateName, "ShopItem_Coin_Title");
    EXPECT_TRUE(rows[1].products.empty());
    for (int i = 2; i < 5; ++i) {
        EXPECT_EQ(rows[i].templateName, "ShopItem_Coin_Packs");
    }
    EXPECT_EQ(rows[2].products.size(), 2u);
    // The packs fill the rows in order as 10 and 11, 12 and 13, then 14.
    EXPECT_EQ(rows[3].products[1].productId, 13);
    ASSERT_EQ(rows[4].products.size(), 1u);
    EXPECT_EQ(rows[4].products[0].productId, 14);

    const auto once = ShopUI::BuildRows({{SHOPITEMTYPE::SHOPITEM_ONCE_NORMAL, Products(2, 20)}});
    ASSERT_EQ(once.size(), 3u);
    EXPECT_EQ(once[0].templateName, "ShopItem_One_Time_Title");
    EXPECT_EQ(once[2].templateName, "ShopItem_Once_Normal");
    EXPECT_TRUE(ShopUI::BuildRows({}).empty());

    // The counts the window keeps agree with the rows it lays out.
    for (const auto& [ads, onceCount, packs, normalRows] :
         {std::tuple{1, 0, 5, 3}, std::tuple{0, 2, 0, 0}, std::tuple{2, 1, 4, 2}, std::tuple{0, 0, 1, 1}}) {
        const std::map<SHOPITEMTYPE, std::vector<ShopItemData>> groups{
            {SHOPITEMTYPE::SHOPITEM_ONCE_AD, Products(ads, 1)},
            {SHOPITEMTYPE::SHOPITEM_ONCE_NORMAL, Products(onceCount, 20)},
            {SHOPITEMTYPE::SHOPITEM_REPEAT_NORMAL, Products(packs, 40)}};
        const ShopUI::ListCounts counts = ShopUI::CountRows(groups);
        EXPECT_EQ(counts.adDatasCount, ads);
        EXPECT_EQ(counts.onceDatasCount, onceCount);
        // Counts rows, not packs: 5 packs make 3.
        EXPECT_EQ(counts.normalDatasCount, normalRows) << packs << " packs";
        // The total includes the titles: the first case has 1 remove-ads row, 1 title and 3 pack
        // rows, so 5.
        EXPECT_EQ(counts.listViewCount, static_cast<int>(ShopUI::BuildRows(groups).size()));
    }
}

} // namespace
} // namespace Velmora
