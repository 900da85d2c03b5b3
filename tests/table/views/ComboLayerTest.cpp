#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/scene/Node.h"
#include "support/engine/EngineTest.h"
#include "table/views/level/ComboLayer.h"
#include "ui/data/UIConst.h"

namespace Velmora {
namespace {

class ComboLayerTest : public EngineTest {};

// The foundation combo shows no badge: the card table holds no combo layer, and the layer, were one made, finds no
// badge for any count.
TEST_F(ComboLayerTest, TheTableShowsNoComboBadge) {
    ASSERT_TRUE(Assets::Mount(Assets::DefaultPack()));
    Node* table = Assets::Instantiate("table/Playground");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->GetComponentInChildren<ComboLayer>(Search::IncludeInactive), nullptr);
    EXPECT_TRUE(GamePlayConst::ComboResPathList().empty());
    for (const int count : {-3, 0, 1, 2, 8, 100}) {
        EXPECT_TRUE(ComboLayer::GetComboResPath(count).empty()) << count;
    }
}

} // namespace
} // namespace Velmora
