#include "home/views/HomeEntrances.h"
#include "data/config/FeatureConfigMgr.h"
#include "engine/ui/UiFixture.h"
#include "home/views/HomeUI.h"

namespace Velmora {
namespace {

// The event column sits high while the star box is off and drops under it from the enable level on.
TEST_F(UiTest, TheEventColumnDropsUnderTheStarBoxFromItsEnableLevel) {
    FeatureConfigMgr::LoadRows({{"StarBox_EnableLevel", "5"}}, true);
    auto* layer = Node::Create("Activity", canvas)->AddComponent<HomeUIActivityLayer>();
    layer->posInYHight = -104;
    layer->posInYLow = -262;
    EXPECT_EQ(layer->PosFor(0), -104);
    EXPECT_EQ(layer->PosFor(4), -104) << "one below the enable level";
    EXPECT_EQ(layer->PosFor(5), -262);
    EXPECT_EQ(layer->PosFor(30), -262);
}

} // namespace
} // namespace Velmora
