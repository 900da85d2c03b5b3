#include "assets/AAConst.h"

#include <map>

#include "assets/AAConstNames.h"
#include "engine/assets/Assets.h"
#include "support/engine/EngineTest.h"

namespace Velmora {
namespace {

// The generated table and constants agree with the pack they were made from, and each address has one name: a
// template in a folder goes by its last word alone, and the configuration tables by their names with DataList.
TEST(AAConstTest, NamesGiveTheAddressesOfThePack) {
    ASSERT_TRUE(Assets::Mount(Assets::DefaultPack()));
    ASSERT_FALSE(AAConst::Entries().empty());
    std::map<std::string_view, std::string_view> nameOf;
    for (const AAConst::Entry& entry : AAConst::Entries()) {
        EXPECT_EQ(entry.address.size(), 32u);
        EXPECT_EQ(AAConst::GetUIAddress(entry.name), entry.address);
        if (const auto [earlier, added] = nameOf.emplace(entry.address, entry.name); !added) {
            ADD_FAILURE() << entry.name << " and " << earlier->second << " share an address";
        }
    }
    EXPECT_EQ(AAConst::GetUIAddress("SoundConfigDataList"), AAConst::SoundConfigDataList);
    EXPECT_NE(AAConst::GetUIAddress("GamePauseUI"), "");
    // The extra names the table once gave: a folder's path beside the last word, the languages' paths, the tables'
    // names without DataList, and words of a folder that another asset shares.
    for (const std::string_view extra : {"level/GamePauseUI", "texts/en", "en", "SoundConfig", "40101", "body"}) {
        EXPECT_EQ(AAConst::GetUIAddress(extra), "") << extra;
    }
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
