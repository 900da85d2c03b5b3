/*
 * Checks three static rules of the aquarium screens with plain numbers: where reward boxes stand,
 * how far the aquarium list scrolls and what a sale pays.
 */
#include <vector>

#include "aquarium/views/AlbumRewardBoxItemUI.h"
#include "aquarium/views/SelectAquariumDialogUI.h"
#include "data/config/ConfigRecords.h"
#include "ui/controller/GameViewController.h"

namespace Velmora {
namespace {

TEST(AquariumLayoutRulesTest, BoxesStandAlongTheBarByTheirFishAndAnEmptyAlbumPutsThemAtItsStart) {
    EXPECT_FLOAT_EQ(AlbumRewardBoxItemUI::PositionFor(16, 16), 290);
    EXPECT_FLOAT_EQ(AlbumRewardBoxItemUI::PositionFor(0, 16), -270);
    // The bar runs from -270 to 290, 560 units, so 4 of 16 fish gives -270 + 140 = -130. A total
    // of zero must give the start instead of a division by zero.
    EXPECT_FLOAT_EQ(AlbumRewardBoxItemUI::PositionFor(4, 16), -130);
    EXPECT_FLOAT_EQ(AlbumRewardBoxItemUI::PositionFor(3, 0), -270);
}

TEST(AquariumLayoutRulesTest, TheListScrollsTheCurrentAquariumFifteenUnitsBelowTheTopUnlessItIsFirst) {
    EXPECT_FLOAT_EQ(SelectAquariumDialogUI::ScrollOffsetFor(0), 0);
    const float row = SelectAquariumDialogUI::kRowHeight + SelectAquariumDialogUI::kRowGap;
    EXPECT_FLOAT_EQ(SelectAquariumDialogUI::ScrollOffsetFor(2) - SelectAquariumDialogUI::ScrollOffsetFor(1), row);
    EXPECT_FLOAT_EQ(SelectAquariumDialogUI::ScrollOffsetFor(1),
                    SelectAquariumDialogUI::kHeaderHeight + SelectAquariumDialogUI::kRowGap + row - 15);
}

TEST(AquariumLayoutRulesTest, ASalePaysCoinFishInCoinsDiamondFishInDiamondsAndOtherKindsNothing) {
    FishConfig coin, diamond, other;
    coin.FishType = 1;
    coin.SellPrice = 50;
    diamond.FishType = 2;
    diamond.SellPrice = 3;
    other.FishType = 3;
    other.SellPrice = 99;
    // Two coin fish at 50 pay 100 coins. The third kind's price of 99 counts in neither sum, and
    // the null entry is skipped.
    const auto price = GameViewController::SalePriceOf({&coin, &coin, &diamond, &other, nullptr});
    EXPECT_EQ(price.coins, 100);
    EXPECT_EQ(price.diamonds, 3);
}

} // namespace
} // namespace Velmora
