#include "assets/AAConst.h"

#include "assets/AAConstNames.h"
#include "engine/assets/Assets.h"
#include "support/engine/EngineTest.h"

namespace Velmora {
namespace {

// The generated table and constants agree with the pack they were made from.
TEST(AAConstTest, NamesGiveTheAddressesOfThePack) {
    ASSERT_TRUE(Assets::Mount(Assets::DefaultPack()));
    ASSERT_FALSE(AAConst::Entries().empty());
    for (const AAConst::Entry& entry : AAConst::Entries()) {
        EXPECT_EQ(entry.address.size(), 32u);
        EXPECT_EQ(AAConst::GetUIAddress(entry.name), entry.address);
    }
    EXPECT_EQ(AAConst::GetUIAddress("SoundConfig"), AAConst::SoundConfig);
    EXPECT_EQ(AAConst::GetUIAddress("soundconfig"), "");
    for (const std::string_view absent : {"", "au_none", "bgm_minimerge"}) {
        EXPECT_EQ(AAConst::GetUIAddress(absent), "") << absent;
    }
    const AssetEntry* table = Assets::Find(AAConst::FeatureConfig, AssetKind::Text);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->name, "FeatureConfig");
}

} // namespace
} // namespace Velmora
