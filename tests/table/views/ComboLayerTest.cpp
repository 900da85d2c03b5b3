#include <gtest/gtest.h>

#include "table/views/level/ComboLayer.h"
#include "ui/data/UIConst.h"

namespace Velmora {
namespace {

// Each count has its badge; a longer combo than the list shows the last, a count below 2 the first, and no count
// reads past the list's end.
TEST(ComboLayerTest, EveryCountFindsABadgeWithinTheList) {
    struct Case {
        int count;
        const char* path;
    };
    for (const Case& each : {Case{-3, "level/ComboItem_1"}, Case{0, "level/ComboItem_1"}, Case{1, "level/ComboItem_1"},
                             Case{2, "level/ComboItem_2"}, Case{8, "level/ComboItem_8"}, Case{9, "level/ComboItem_8"},
                             Case{100, "level/ComboItem_8"}}) {
        EXPECT_EQ(ComboLayer::GetComboResPath(each.count), each.path) << each.count;
    }
    EXPECT_EQ(GamePlayConst::ComboResPathList().size(), 8u);
}

} // namespace
} // namespace Velmora
