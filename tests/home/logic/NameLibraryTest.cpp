/*
 * Checks that avatars are sorted, filtered by gender and drawn without repeats, and that names
 * repeat only once the list is used up.
 */
#include "home/logic/NameLibrary.h"

#include <set>

#include <gmock/gmock.h>

namespace Velmora {
namespace {

TEST(NameLibrary, AvatarsAreDrawnByGenderAndNamesRepeatOnlyWhenTheyRunOut) {
    HeadLibraryMgr::LoadRows({{31002, 3, 1}, {31000, 1, -1}, {31001, 2, 1}, {31003, 4, -1}});
    EXPECT_EQ(HeadLibraryMgr::GetAllConfigs().front().ID, 31000) << "display order is the sort id";
    // A count of 0 asks for all avatars, not for none.
    const std::vector<PlayerHeadImgConfig> all = HeadLibraryMgr::GetFilteredHeadConfig(0, 0, false);
    std::set<int> ids;
    for (const auto& row : all) {
        ids.insert(row.ID);
    }
    EXPECT_EQ(ids.size(), 4u) << "every avatar once";
    for (const auto& row : HeadLibraryMgr::GetFilteredHeadConfig(6, 1, true)) {
        EXPECT_EQ(row.Gender, 1);
    }
    EXPECT_EQ(HeadLibraryMgr::GetFilteredHeadConfig(3, 7, true).size(), 3u) << "an unknown gender draws from all";
    // Two rows, 31000 and 31003, carry gender -1, so a request for nine is cut to two.
    EXPECT_EQ(HeadLibraryMgr::GetFilteredHeadConfig(9, -1, false).size(), 2u) << "no more than the source holds";

    NameLibraryMgr::LoadRows({{1, "Mira", 1}, {2, "Tomas", -1}, {3, "Ines", 0}});
    // Five names from three rows: the first three must differ, and the other two have to repeat.
    const std::vector<RobotNameConfig> names = NameLibraryMgr::GetNoRepeatNames(5);
    ASSERT_EQ(names.size(), 5u);
    std::set<int> distinct;
    for (int i = 0; i < 3; ++i) {
        distinct.insert(names[i].ID);
    }
    EXPECT_EQ(distinct.size(), 3u) << "the first three are distinct";
}

} // namespace
} // namespace Velmora
